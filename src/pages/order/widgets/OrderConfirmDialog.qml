import QtQuick
import QtQuick.Controls

// A question before an order is changed: "Confirm", the question, the
// confirming button and "Cancel".
Dialog {
    id: dialog

    property string text: ""
    property string confirmText: qsTr("Confirm")

    signal confirmed()

    parent: Overlay.overlay
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: Math.min(parent ? parent.width - 32 : 360, 420)
    modal: true
    title: qsTr("Confirm")

    contentItem: Label {
        text: dialog.text
        wrapMode: Text.Wrap
    }

    footer: Row {
        layoutDirection: Qt.RightToLeft
        padding: 8
        spacing: 8
        Button {
            objectName: dialog.objectName + "Confirm"
            text: dialog.confirmText
            highlighted: true
            onClicked: dialog.accept()
        }
        Button {
            objectName: dialog.objectName + "Cancel"
            text: qsTr("Cancel")
            flat: true
            onClicked: dialog.reject()
        }
    }

    onAccepted: dialog.confirmed()
}
