import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// "Confirm": a question, what the page puts under it, the confirming button and "Cancel".
Dialog {
    id: dialog

    property string question: ""
    property string confirmText: qsTr("Confirm")
    // Items given to the dialog go under the question.
    default property alias extra: below.data

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 48 : 360, 420)
    modal: true
    title: qsTr("Confirm")

    contentData: [
        ColumnLayout {
            id: below
            width: parent ? parent.width : implicitWidth
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: dialog.question
                wrapMode: Text.WordWrap
            }
        }
    ]
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "confirmCancel"
            text: qsTr("Cancel")
            flat: true
            onClicked: dialog.reject()
        }
        Button {
            objectName: "confirmAccept"
            text: dialog.confirmText
            highlighted: true
            Layout.rightMargin: 12
            onClicked: dialog.accept()
        }
    }
}
