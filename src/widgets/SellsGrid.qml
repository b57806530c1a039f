import QtQuick
import Quorvel

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The listings in columns of uneven height: product listings as small
// product tiles, collection listings as collection cards, each headed by its
// shop; "ad" entries as a banner slot; any other kind as an empty box. The
// last card has a gap of 73 under it, the others 10. Cells are built as
// they scroll into view.
StaggeredGrid {
    id: sellsGrid
    objectName: "sellsGrid"

    // A RecordListModel of listings, filled (currency included) where its rows came in.
    property alias sells: sellsGrid.model
    property string source: "search"
    property real imageHeight: 100
    property bool showImages: true
    property alias crossAxisCount: sellsGrid.columns

    // A collection card's products changed (the card's picker edits them).
    signal changed(collection updated)

    columnSpacing: 8
    rowSpacing: 2
    delegate: Item {
        id: cell
        required property sell record
        required property bool lastRow
        readonly property bool last: lastRow
        readonly property product listed: TileRules.sellProduct(record)

        width: sellsGrid.columnWidth
        height: record.type === "product" || record.type === "collection" ? card.height + (last ? 73 : 10)
                                                                           : (record.type === "ad" ? 120 : 0)
        Loader {
            id: card
            width: parent.width
            sourceComponent: cell.record.type === "product" ? productCard
                           : cell.record.type === "collection" ? collectionCard
                           : cell.record.type === "ad" ? adSlot : null
        }
        Component {
            id: productCard
            ProductTileWidget {
                width: cell.width
                product: cell.listed
                shop: TileRules.productShop(cell.listed)
                hasShop: TileRules.productHasShop(cell.listed)
                small: true
                imageHeight: sellsGrid.imageHeight
                showDescription: true
                showImages: sellsGrid.showImages
                header: Component {
                    ShopHead {
                        shop: TileRules.productShop(cell.listed)
                    }
                }
            }
        }
        Component {
            id: collectionCard
            CollectionWidget {
                readonly property collection listed: TileRules.sellCollection(cell.record)
                width: cell.width
                collection: listed
                shop: TileRules.collectionShop(listed)
                hasShop: TileRules.collectionHasShop(listed)
                small: true
                imageHeight: sellsGrid.imageHeight
                header: Component {
                    ShopHead {
                        shop: TileRules.collectionShop(TileRules.sellCollection(cell.record))
                    }
                }
                onProductsChanged: updated => sellsGrid.changed(updated)
            }
        }
        Component {
            id: adSlot
            Rectangle {
                objectName: "bannerSlot"
                width: cell.width
                height: 120
                radius: 8
                color: Themes.lightBlue
            }
        }
    }
}
