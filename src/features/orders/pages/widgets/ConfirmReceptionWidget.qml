import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// "Confirm reception": the buyer, or the receiver, of a sent order or
// delivery says the parcel arrived, with a comment (confirmed); orders,
// deliveries and purchases each send it their own way.
Button {
    id: widget
    objectName: "confirmReception"

    property string reference: ""
    // The signed-in user is the one who receives the parcel.
    property bool byBuyer: false

    signal confirmed(string comment)

    text: qsTr("Confirm reception")
    highlighted: true
    onClicked: {
        comment.text = ""
        dialog.open()
    }

    Dialog {
        id: dialog
        objectName: "receptionDialog"
        parent: Overlay.overlay
        x: parent ? (parent.width - width) / 2 : 0
        y: parent ? (parent.height - height) / 2 : 0
        width: parent ? Math.min(parent.width - 24, 400) : 400
        modal: true
        title: widget.byBuyer ? qsTr("Confirm reception") : qsTr("Confirm delivery")

        ColumnLayout {
            width: dialog.availableWidth
            spacing: 5
            MenuSeparator { Layout.fillWidth: true }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Reference")
                    font.pixelSize: 16
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "receptionReference"
                    text: "#" + widget.reference
                    font.pixelSize: 16
                }
            }
            Label {
                objectName: "receptionInstruction"
                visible: widget.byBuyer
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Please confirm that you have received your parcel by tapping the Continue button.")
            }
            Label { text: qsTr("Please leave a comment below") }
            TextArea {
                id: comment
                objectName: "description"
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                wrapMode: TextEdit.Wrap
            }
            MenuSeparator { Layout.fillWidth: true }
        }

        footer: Item {
            implicitHeight: buttons.implicitHeight
            Row {
                id: buttons
                anchors.right: parent.right
                padding: 8
                spacing: 8
                Button {
                    objectName: "receptionCancel"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: dialog.reject()
                }
                Button {
                    objectName: "receptionContinue"
                    text: qsTr("Continue")
                    highlighted: true
                    Material.foreground: "white"
                    onClicked: dialog.accept()
                }
            }
        }

        onAccepted: widget.confirmed(comment.text)
    }
}
