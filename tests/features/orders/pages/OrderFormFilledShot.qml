import QtQuick
import Quorvel.Controllers
import Quorvel.Orders

// The order form with three lines, a delivery fee and cash received.
OrderFormPage {
    id: page
    canCreate: true

    Timer {
        interval: 10
        running: true
        onTriggered: {
            // Alone, the form makes the controller it edits on first use.
            OrderController.notifyOrder()
            const lines = [["Savon noir", 1500, 2], ["Huile de palme 1L", 2500, 1], ["Sac", 100, 3]]
            for (let i = 0; i < lines.length; ++i) {
                page.model.itemName = lines[i][0]
                page.model.addItem()
            }
            for (let j = 0; j < lines.length; ++j) {
                page.model.setLineStockLevel(j, 10)
                page.model.setLinePrice(j, lines[j][1])
                page.model.typeQuantity(j, lines[j][2], true)
            }
            page.model.setTransportText("500")
            page.model.setCashReceivedText("10000")
            page.model.setCustomerName("Ama Mensah")
        }
    }
}
