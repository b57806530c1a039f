import QtQuick
import QtQuick.Controls

// "Confirm": a question, the confirming button and "Cancel".
Dialog {
    id: dialog

    property string question: ""
    property string confirmText: qsTr("Confirm")

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 360, 420)
    modal: true
    title: qsTr("Confirm")

    contentItem: Label {
        text: dialog.question
        wrapMode: Text.WordWrap
    }
    footer: DialogButtonBox {
        Button {
            objectName: "confirmCancel"
            text: qsTr("Cancel")
            flat: true
            DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
        }
        Button {
            objectName: "confirmAccept"
            text: dialog.confirmText
            highlighted: true
            DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
        }
    }
}
