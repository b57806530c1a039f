import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The code scanner as this program's printer page needs it: titled "Scan",
// with "Cancel", which gives "-1". This machine has no camera to scan with,
// so the page says so; the code can be typed in the printer code field.
Popup {
    id: scanner
    objectName: "codeScanner"

    signal scanned(string text)

    parent: Overlay.overlay
    modal: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 320, 420)

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 12
        H16 {
            text: qsTr("Scan")
        }
        Rectangle {
            color: "black"
            Layout.fillWidth: true
            Layout.preferredHeight: 200
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 2
                color: "#ff6666"
            }
            Label {
                anchors.centerIn: parent
                color: "white"
                text: qsTr("No camera on this device.")
            }
        }
        Button {
            objectName: "codeScannerCancel"
            text: qsTr("Cancel")
            Layout.alignment: Qt.AlignRight
            onClicked: {
                scanner.scanned("-1")
                scanner.close()
            }
        }
    }
}
