import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// How many of a product a collection holds, as a blue chip. For a
// collection the user may edit, a tap asks for the new quantity: it shows
// at once, is sent, and the collection the server answers goes to
// `changed`; a refusal shows the old quantity again with the server's
// message.
Item {
    id: widget
    objectName: "quantityWidget"

    property product product
    property collection collection
    // Taken from the product once, when the control is made.
    property int quantity: 1
    property int kept: 1
    readonly property bool editable: widget.collection.canEdit()

    signal changed(collection updated)

    Component.onCompleted: widget.quantity = Math.max(1, TileRules.productQuantity(widget.product))

    implicitWidth: chip.implicitWidth
    implicitHeight: chip.implicitHeight

    ChipLabel {
        id: chip
        objectName: "quantityChip"
        text: String(widget.quantity)
    }
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Quantity") + ", " + chip.text
        enabled: widget.editable
        onClicked: {
            widget.kept = widget.quantity
            dialog.open()
        }
    }

    QuantityEdit {
        id: edit
        property int before: 1
        onSent: updated => widget.changed(updated)
        onRefused: widget.quantity = edit.before
    }

    Dialog {
        id: dialog
        objectName: "quantityDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Quantity update")
        onAboutToShow: field.text = String(widget.quantity)
        Column {
            width: 280
            spacing: 5
            Label {
                width: parent.width
                text: qsTr("Enter the quantity and click continue to save")
                wrapMode: Text.Wrap
            }
            TextField {
                id: field
                objectName: "quantityField"
                width: parent.width
                placeholderText: qsTr("Quantity")
                inputMethodHints: Qt.ImhDigitsOnly
                onTextEdited: {
                    const value = edit.quantityOf(text)
                    if (value >= 0)
                        widget.kept = value
                }
            }
        }
        footer: DialogButtons {
            Button {
                objectName: "quantityCancel"
                flat: true
                text: qsTr("Cancel")
                onClicked: dialog.reject()
            }
            Button {
                objectName: "quantityContinue"
                highlighted: true
                text: qsTr("Continue")
                onClicked: dialog.accept()
            }
        }
        onAccepted: {
            edit.before = widget.quantity
            widget.quantity = widget.kept
            edit.send(widget.collection, widget.product, widget.kept)
        }
    }
}
