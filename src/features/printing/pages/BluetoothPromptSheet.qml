pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Printing
import Quorvel.Widgets

// The sheet of the Bluetooth printer question: the printer picker while it
// is open. A pick or the sheet's closing answers through `host`.
BottomSheet {
    id: bottomSheet
    objectName: "bluetoothPromptSheet"
    // Escape reaches a popup only while it holds the focus.
    focus: true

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
