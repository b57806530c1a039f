import QtQuick
import Quorvel.Records
import Quorvel.Widgets
import QtQuick.Controls

// "Contact Shop": the channels of `shop`, the WhatsApp chat opening with
// `message`. Every contact counts for that shop.
Item {
    id: block
    objectName: "contactUsWidget"

    property shop shop
    property string message: ""

    readonly property alias model: model

    implicitHeight: column.implicitHeight + 24

    ContactBlockModel {
        id: model
        objectName: "contactUsWidgetModel"
        shop: block.shop
    }

    Column {
        id: column
        x: 24
        y: 12
        width: parent.width - 48
        spacing: 8
        Label {
            text: qsTr("Contact Shop")
            font.pixelSize: 18
            font.weight: Font.Medium
        }
        // Centred under the heading, as wide as its widest line.
        ContactRow {
            objectName: "contactUsWidgetRow"
            anchors.horizontalCenter: parent.horizontalCenter
            availableWidth: parent.width
            model: model
            whatsappMessage: block.message
        }
    }
}
