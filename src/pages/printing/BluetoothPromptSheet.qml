import QtQuick
import Quorvel.Printing
import Quorvel.Widgets

// The printer picker of a Bluetooth question is made by the sheet, unbound
// to this file.
// qmllint disable unqualified

// The sheet of the Bluetooth printer question: the printer picker while it
// is open. A pick or the sheet's closing answers through `host`.
BottomSheet {
    id: bottomSheet
    objectName: "bluetoothPromptSheet"

    required property BluetoothPromptHost host

    showTop: false
    initialChildSize: 0.5
    // Discovery runs only while the sheet is open.
    content: bottomSheet.visible ? picker : null
    onClosed: bottomSheet.host.finish("", "")

    Component {
        id: picker
        BluetoothPrinterPicker {
            objectName: "bluetoothPromptPicker"
            width: parent ? parent.width : bottomSheet.width
            onPicked: (address, name) => {
                bottomSheet.host.finish(address, name)
                bottomSheet.close()
            }
        }
    }
}
