import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The basket's bar: its amount due and "Place Order", off while it is empty.
Pane {
    id: bar
    objectName: "cartPreviewWidget"
    Material.elevation: 4
    padding: 10

    contentItem: RowLayout {
        spacing: 10
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                text: qsTr("Total")
                opacity: 0.7
            }
            Label {
                textFormat: Text.PlainText
                objectName: "cartTotal"
                text: Helpers.formatPrice(GroupController.cartGroup.currencyCode, GroupController.cartTotal)
                font.weight: Font.Bold
                font.pixelSize: 16
            }
        }
        Button {
            objectName: "placeOrder"
            text: qsTr("Place Order")
            highlighted: true
            enabled: GroupController.cartsQuantity > 0
            onClicked: GroupController.createOrders()
        }
    }
}
