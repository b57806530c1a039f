import QtQuick
import QtQuick.Controls
import Quorvel.Widgets
import QtQuick.Controls.Material

// The QR scan of the workflow lists and the home's "Select action" sheet: a program path under "/businesses/"
// opens that route; a web address opens only once the user agrees; a cancel
// or any other text opens nothing.
ToolButton {
    id: scan
    Accessible.name: qsTr("Scan")

    // The scanner gave its answer (a code, or "-1" when cancelled), before
    // the code is acted on.
    signal scanned(string code)

    function handle(code: string) {
        scan.scanned(code)
        const kind = scanned.kindOf(code)
        if (kind === ScannedText.Route) {
            scanned.open(code, false)
        } else if (kind === ScannedText.Link) {
            confirm.address = code
            confirm.open()
        }
    }

    contentItem: Icon {
        name: "qr"
        color: Themes.primary
    }
    onClicked: scanner.open()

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
        objectName: scan.objectName + "Confirm"
        property string address: ""
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Open this link?")
        standardButtons: Dialog.Ok | Dialog.Cancel
        // Its flat buttons are drawn in the accent: lightened on the dark look
        // until they read on its dialog colour.
        Material.accent: Themes.ink(Themes.accent, confirm.Material.theme === Material.Dark)
        Label {
            textFormat: Text.PlainText
            text: confirm.address
            wrapMode: Text.WrapAnywhere
        }
        onAccepted: scanned.open(confirm.address, true)
    }
}
