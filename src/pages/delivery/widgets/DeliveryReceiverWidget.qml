import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Deliveries
import Quorvel.Records

// The receiver and the address of the current delivery: side by side from
// 1200 px, one under the other below.
GridLayout {
    id: receiver
    objectName: "deliveryReceiver"

    readonly property delivery current: DeliveryController.delivery

    columns: width >= 1200 ? 2 : 1
    columnSpacing: 12
    rowSpacing: 8

    ColumnLayout {
        Layout.fillWidth: true
        Label {
            text: qsTr("Receiver")
            font.bold: true
        }
        TextField {
            objectName: "deliveryReceiverName"
            Layout.fillWidth: true
            placeholderText: qsTr("Name")
            text: DeliveryController.receiverName(receiver.current)
            onTextEdited: DeliveryController.setReceiverName(text)
        }
        TextField {
            objectName: "deliveryReceiverPhone"
            Layout.fillWidth: true
            placeholderText: qsTr("Phone")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: DeliveryController.receiverPhone(receiver.current)
            onTextEdited: DeliveryController.setReceiverPhone(text)
        }
    }
    DeliveryAddress {
        Layout.fillWidth: true
    }
}
