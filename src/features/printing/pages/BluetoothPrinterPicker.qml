pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Printing
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Layouts

// The nearby Bluetooth devices, found while the picker is open; a tap picks
// one. Without an adapter the picker says so.
ColumnLayout {
    id: picker

    signal picked(string address, string name)

    spacing: 8

    BluetoothPrinterScan {
        id: devices
    }
    Component.onCompleted: devices.scan()
    Component.onDestruction: devices.stop()

    HeadingLarge {
        text: qsTr("Select a bluetooth printer")
        Layout.margins: 12
    }
    Label {
        objectName: "bluetoothNoAdapter"
        visible: devices.noAdapter
        text: qsTr("This device has no Bluetooth.")
        Layout.margins: 12
    }
    // Without an adapter this sheet cannot end in a print: say where the
    // other ways to a printer are.
    Label {
        objectName: "bluetoothOtherSource"
        visible: devices.noAdapter
        text: qsTr("Choose another printer source (NETWORK or USB) in the printer settings.")
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.margins: 12
    }
    BusyIndicator {
        visible: devices.scanning
        running: devices.scanning
        Layout.alignment: Qt.AlignHCenter
    }
    Column {
        Layout.fillWidth: true
        spacing: 8
        // Empty, it takes no spacing, as the items it holds took none.
        visible: children.length > 1
        Repeater {
            model: devices.devices
            delegate: ItemDelegate {
                required property string name
                required property string address
                text: Helpers.asLabel(name + " (" + address + ")")
                width: parent ? parent.width : 0
                onClicked: picker.picked(address, name)
            }
        }
    }
}
