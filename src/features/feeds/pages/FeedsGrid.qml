pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Quorvel.Controllers
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// Feed items in a staggered grid: a listing as its product or collection
// card headed by its shop, an "ad" as the banner slot, any other kind (a
// listing of another kind too) as a feed tile.
StaggeredGrid {
    id: grid
    objectName: "feedsGrid"

    property real imageHeight: 100

    // A collection card's products changed.
    signal changed(collection updated)

    columnSpacing: 8
    rowSpacing: 8

    delegate: DelegateChooser {
        role: "type"
        DelegateChoice {
            roleValue: "sell"
            Item {
                id: sellCell
                required property feed record
                required property bool lastRow
                readonly property sell listing: FeedController.sellOf(record)
                width: grid.columnWidth
                height: (sellCell.listing.type === "product" ? productTile.height
                    : sellCell.listing.type === "collection" ? collectionTile.height : tile.height)
                    + (lastRow ? 73 : 10)
                SellTileFeed {
                    sell: sellCell.listing
                    tile: productTile
                }
                ProductTileWidget {
                    id: productTile
                    visible: sellCell.listing.type === "product"
                    width: parent.width
                    small: true
                    imageHeight: grid.imageHeight
                    showDescription: true
                }
                CollectionWidget {
                    id: collectionTile
                    visible: sellCell.listing.type === "collection"
                    width: parent.width
                    collection: TileRules.sellCollection(sellCell.listing)
                    shop: TileRules.collectionShop(collection)
                    hasShop: TileRules.collectionHasShop(collection)
                    small: true
                    imageHeight: grid.imageHeight
                    onProductsChanged: updated => grid.changed(updated)
                }
                FeedGridTile {
                    id: tile
                    visible: sellCell.listing.type !== "product" && sellCell.listing.type !== "collection"
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    feed: sellCell.record
                }
            }
        }
        DelegateChoice {
            roleValue: "ad"
            BannerSlot {
                required property int sourceIndex
                width: grid.columnWidth
                height: implicitHeight
                index: sourceIndex
                slot: "search"
                large: true
            }
        }
        DelegateChoice {
            FeedGridTile {
                required property feed record
                width: grid.columnWidth
                height: implicitHeight
                feed: record
            }
        }
    }
}
