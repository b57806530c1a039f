import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The confirmation of a workflow step or cancel: "Confirm", the question,
// the action's name (or "Confirm") and "Cancel"; confirming closes the
// dialog before the request starts (confirmed).
Dialog {
    id: dialog
    objectName: "workflowConfirm"

    property string question: ""
    property string actionText: ""

    signal confirmed()

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 420)
    modal: true
    title: qsTr("Confirm")

    Label {
        width: parent ? parent.width : 0
        text: dialog.question
        wrapMode: Text.Wrap
    }

    footer: DialogButtonBox {
        Button {
            objectName: "workflowConfirmCancel"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "workflowConfirmOk"
            text: dialog.actionText.length > 0 && dialog.actionText !== "-" ? dialog.actionText : qsTr("Confirm")
            highlighted: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
    onAccepted: dialog.confirmed()
}
