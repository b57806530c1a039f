import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers

// A line typed by hand: its name, quantity and unit price, added to the
// current delivery (added); the form removes it by its key.
ColumnLayout {
    id: editor
    objectName: "deliveryFreeLine"

    signal added()

    spacing: 6

    TextField {
        id: name
        objectName: "deliveryFreeName"
        Layout.fillWidth: true
        placeholderText: qsTr("Name")
    }
    RowLayout {
        Layout.fillWidth: true
        SpinBox {
            id: quantity
            objectName: "deliveryFreeQuantity"
            from: 1
            to: 100000
            value: 1
            editable: true
        }
        TextField {
            id: price
            objectName: "deliveryFreePrice"
            Layout.fillWidth: true
            placeholderText: qsTr("Price")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            // A new line's unit price is 0 until one is typed.
            text: "0.0"
        }
        Button {
            objectName: "deliveryFreeAdd"
            enabled: name.text.trim().length > 0
            text: qsTr("Add item")
            onClicked: {
                // The price is read where every amount is; a refused one stays to be mended.
                if (!DeliveryController.addFreeLine(name.text.trim(), quantity.value, price.text))
                    return
                name.text = ""
                price.text = "0.0"
                quantity.value = 1
                editor.added()
            }
        }
    }
}
