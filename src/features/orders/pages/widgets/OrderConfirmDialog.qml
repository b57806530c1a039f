import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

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
    // The question's own width, up to 300: measured apart from the label,
    // whose size follows the dialog's. The dialog's width is that alone (the
    // title and the buttons are narrower): left to the implicit width, a new
    // question would resize the title and the buttons while that width is
    // being worked out from them.
    contentWidth: Math.max(Math.min(Math.ceil(metrics.advanceWidth) + 1, 300), 240)
    width: dialog.contentWidth + dialog.leftPadding + dialog.rightPadding
    modal: true
    title: qsTr("Confirm")

    TextMetrics {
        id: metrics
        text: dialog.text
        font: question.font
    }

    // Wrapped by a layout: a wrapped label read at each change of the
    // window asked its height while the dialog worked its own out.
    ColumnLayout {
        width: parent ? parent.width : implicitWidth
        Label {
            textFormat: Text.PlainText
            id: question
            Layout.fillWidth: true
            text: dialog.text
            wrapMode: Text.Wrap
        }
    }

    // Sized by the question alone; the buttons sit at its right.
    footer: Item {
        implicitHeight: buttons.implicitHeight
        Row {
            id: buttons
            anchors.right: parent.right
            padding: 8
            spacing: 8
            Button {
                objectName: dialog.objectName + "Cancel"
                text: qsTr("Cancel")
                flat: true
                onClicked: dialog.reject()
            }
            Button {
                objectName: dialog.objectName + "Confirm"
                text: dialog.confirmText
                highlighted: true
                onClicked: dialog.accept()
            }
        }
    }

    onAccepted: dialog.confirmed()
}
