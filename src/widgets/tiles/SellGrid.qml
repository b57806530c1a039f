pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The listings in columns of uneven height: product listings as small
// product tiles, collection listings as small collection cards (small cards
// draw no header, so none is made for them); "ad" entries as a banner slot; any other kind as an empty box. The
// last card has a gap of 73 under it, the others 10. Cells are built as
// they scroll into view.
StaggeredGrid {
    id: sellGrid
    objectName: "sellGrid"

    // A RecordListModel of listings, filled (currency included) where its rows came in.
    property alias sells: sellGrid.model
    property string source: "search"
    property real imageHeight: 100
    property bool showImages: true
    property alias crossAxisCount: sellGrid.columns
    // The collection cards' countdown clock; null: the system's.
    property CountdownClock clock: null
    // The promotion whose listings these are (none: no id): written into
    // each listing's product or collection, whose card then counts down to it.
    property promotion promotion

    // A collection card's products changed (the card's picker edits them).
    signal changed(collection updated)

    columnSpacing: 8
    rowSpacing: 2
    // Cards are drawn as they are, not through a layer: the software
    // renderer kept a reused cell's layer at the height of the listing it
    // held before, so the new one showed squeezed or stretched, and copying
    // the layers cost each frame as much as drawing the cards.
    //
    // One delegate per kind of listing, so a cell never switches what it
    // holds and the grid reuses cells of the same kind as they scroll.
    delegate: DelegateChooser {
        role: "type"
        DelegateChoice {
            roleValue: "product"
            Item {
                id: productCell
                required property sell record
                required property bool lastRow

                width: sellGrid.columnWidth
                height: productTile.height + (lastRow ? 73 : 10)
                // The listing's product (an empty one when it has none) with
                // the product's own shop.
                SellTileFeed {
                    sell: TileRules.promotes(sellGrid.promotion) ? TileRules.promoted(productCell.record, sellGrid.promotion, false)
                                                                 : productCell.record
                    tile: productTile
                }
                ProductTileWidget {
                    id: productTile
                    width: parent.width
                    small: true
                    imageHeight: sellGrid.imageHeight
                    showDescription: true
                    showImages: sellGrid.showImages
                }
            }
        }
        DelegateChoice {
            roleValue: "collection"
            Item {
                id: collectionCell
                required property sell record
                required property bool lastRow
                readonly property collection listed: TileRules.promotedCollection(TileRules.sellCollection(record),
                                                                                  sellGrid.promotion)

                width: sellGrid.columnWidth
                height: collectionTile.height + (lastRow ? 73 : 10)
                CollectionWidget {
                    id: collectionTile
                    width: parent.width
                    collection: collectionCell.listed
                    shop: TileRules.collectionShop(collectionCell.listed)
                    hasShop: TileRules.collectionHasShop(collectionCell.listed)
                    small: true
                    imageHeight: sellGrid.imageHeight
                    clock: sellGrid.clock
                    onProductsChanged: updated => sellGrid.changed(updated)
                }
            }
        }
        DelegateChoice {
            roleValue: "ad"
            // The invitation to open a shop as a card; it takes no room for
            // someone who already owns a shop.
            BannerSlot {
                required property int sourceIndex
                width: sellGrid.columnWidth
                height: implicitHeight
                index: sourceIndex
                slot: "search"
                large: true
            }
        }
        // Any other kind: an empty box.
        DelegateChoice {
            Item {
                width: sellGrid.columnWidth
                height: 0
            }
        }
    }
}
