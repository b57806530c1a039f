import QtQuick

// The small card's quantity editor of the product within the card's
// collection; its change goes to the card's quantityChanged.
QuantityWidget {
    id: editor

    property ProductTileWidget tile: null

    product: editor.tile.product
    collection: editor.tile.collection
    onChanged: updated => editor.tile.quantityChanged(updated)
}
