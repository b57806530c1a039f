import QtQuick
import QtQuick.Controls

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

    contentItem: Label {
        textFormat: Text.PlainText
        text: dialog.question
        wrapMode: Text.Wrap
    }

    footer: Item {
        implicitHeight: buttons.implicitHeight
        Row {
            id: buttons
            anchors.right: parent.right
            padding: 8
            spacing: 8
            Button {
                objectName: "workflowConfirmCancel"
                text: qsTr("Cancel")
                flat: true
                onClicked: dialog.reject()
            }
            Button {
                objectName: "workflowConfirmOk"
                text: dialog.actionText.length > 0 && dialog.actionText !== "-" ? dialog.actionText : qsTr("Confirm")
                highlighted: true
                onClicked: dialog.accept()
            }
        }
    }
    onAccepted: dialog.confirmed()
}
