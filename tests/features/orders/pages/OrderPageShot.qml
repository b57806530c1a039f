import QtQuick
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records

// The order page over an order of two lines to be delivered at home in
// Douala, composed through the order form's operations.
Item {
    id: shot

    property city douala
    Component.onCompleted: {
        douala.name = "Douala"
        douala.code = "DLA"
    }

    OrderFormModel {
        id: filler
    }

    Timer {
        interval: 10
        running: true
        onTriggered: {
            OrderController.notifyOrder()
            const lines = [["Savon noir", 1500, 2], ["Huile de palme 1L", 2500, 1]]
            for (let i = 0; i < lines.length; ++i) {
                filler.itemName = lines[i][0]
                filler.addItem()
            }
            for (let j = 0; j < lines.length; ++j) {
                filler.setLineStockLevel(j, 10)
                filler.setLinePrice(j, lines[j][1])
                filler.typeQuantity(j, lines[j][2], true)
            }
            filler.setCustomerName("Ama Mensah")
            filler.pickCity(shot.douala)
            filler.setDeliveryType("home")
            filler.setCustomerAddress("Akwa, rue 12")
            filler.setDescription("Call before coming")
            page.active = true
        }
    }

    Loader {
        id: page
        anchors.fill: parent
        active: false
        sourceComponent: OrderPage {}
    }
}
