import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Orders
import Quorvel.Records

// "Confirm reception": the buyer, or the receiver, of a sent order says the
// parcel arrived, with a comment, through the order controller.
Button {
    id: widget
    objectName: "confirmReception"

    required property OrderCardModel cardModel
    property order order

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
        title: widget.cardModel.receptionByBuyer ? qsTr("Confirm reception") : qsTr("Confirm delivery")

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
                    objectName: "receptionReference"
                    text: "#" + widget.order.reference
                    font.pixelSize: 16
                }
            }
            Label {
                objectName: "receptionInstruction"
                visible: widget.cardModel.receptionByBuyer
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

        onAccepted: widget.cardModel.confirmReception(comment.text)
    }
}
