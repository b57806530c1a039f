import QtQuick
import QtQuick.Controls
import Quorvel

// The "Payment On Delivery" badge of a product; a tap shows the quantities
// and the cities where the product can be paid on delivery.
AbstractButton {
    id: badge
    objectName: "cashOnDelivery"

    property var product: ({})
    property color boxColor: Qt.rgba(0, 0, 0, 0.38)
    property color textColor: "yellow"
    property real fontSize: 14

    padding: 4
    background: Rectangle { color: badge.boxColor; radius: 5 }
    contentItem: Row {
        spacing: 4
        Label { text: "✓"; color: badge.textColor; font.pixelSize: badge.fontSize + 4 }
        Label { text: qsTr("Payment On Delivery"); color: badge.textColor; font.pixelSize: badge.fontSize }
    }
    onClicked: details.open()

    Popup {
        id: details
        objectName: "codDetails"
        parent: Overlay.overlay
        width: parent ? parent.width : 300
        y: parent ? parent.height * 0.5 : 0
        height: parent ? parent.height * 0.5 : 300
        Column {
            spacing: 8
            Label { text: qsTr("Minimum quantity for Cash On Delivery") + " " + badge.product.minCod }
            Label { text: qsTr("Maximum quantity for Cash On Delivery") + " " + badge.product.maxCod; font.bold: true }
            Label { text: qsTr("Available in"); font.pixelSize: 18; font.bold: true }
        }
    }
}
