import QtQuick
import QtQuick.Controls
import Quorvel.Orders
import Quorvel.Widgets

// The QR scan of the order lists: a program path under "/businesses/" opens
// that route; a web address opens only once the user agrees; a cancel or
// any other text opens nothing.
Item {
    id: scan

    function open() {
        scanner.open()
    }
    function handle(code: string) {
        const kind = scanned.kindOf(code)
        if (kind === ScannedText.Route) {
            scanned.open(code, false)
        } else if (kind === ScannedText.Link) {
            confirm.address = code
            confirm.open()
        }
    }

    ScannedText {
        id: scanned
    }
    ScannerPage {
        id: scanner
        qrOnly: true
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => scan.handle(code)
    }
    Dialog {
        id: confirm
        objectName: "orderScanConfirm"
        property string address: ""
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Open this link?")
        standardButtons: Dialog.Ok | Dialog.Cancel
        Label {
            text: confirm.address
            wrapMode: Text.WrapAnywhere
        }
        onAccepted: scanned.open(confirm.address, true)
    }
}
