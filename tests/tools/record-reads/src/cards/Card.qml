import QtQuick
import Fx.Records

// A card whose reads all name members of their types.
Item {
    id: card

    required property purchase record
    property var loose
    readonly property PurchaseForm form: PurchaseForm {}

    property string title: card.record.getTitle() + record.reference
    property string supplierName: card.record.supplier.name
    property double total: card.form.purchase.totalAmount + PurchaseController.current.totalAmount
    property int step: PurchaseForm.Saved
    // What the check cannot type is left alone.
    property var anything: card.loose.whatever + card.record.lines.length + PurchaseController.model.rowCount()
    property string named: card.objectName + card.Layout.whatever

    function total2(card) { return card.nothing }

    Component {
        Tile {
            id: tile
            property string pickedTitle: tile.record.reference + tile.form.purchase.reference
            onPicked: record => console.log(record.nothing, tile.record.totalAmount)
        }
    }
    Repeater {
        model: 2
        delegate: Item {
            id: row
            required property var record
            property string text: row.record.whatever + record.whatever
        }
    }
}
