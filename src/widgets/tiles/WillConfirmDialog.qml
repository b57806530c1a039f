import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The question before an offer is made or withdrawn; "Continue" closes it
// and goes on.
Dialog {
    id: dialog
    objectName: "willConfirm"

    property bool offered: false

    signal continued()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 360, 420)
    modal: true
    title: qsTr("Confirm")

    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: dialog.offered ? qsTr("Do you want to cancel your offer?") : qsTr("Tap 'Continue' to confirm your offer")
        }
    }
    footer: DialogButtons {
        Button {
            objectName: "willCancel"
            flat: true
            text: qsTr("Cancel")
            onClicked: dialog.close()
        }
        Button {
            objectName: "willContinue"
            highlighted: true
            text: qsTr("Continue")
            onClicked: {
                dialog.close()
                dialog.continued()
            }
        }
    }
}
