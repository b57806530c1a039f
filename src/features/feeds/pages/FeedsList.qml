pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// Product and collection feeds as large cards, a banner slot before every
// fifth; an "ad" is its banner; any other kind an empty box.
ListView {
    id: list
    objectName: "feedsList"

    signal changed(collection updated)

    clip: true
    boundsBehavior: Flickable.DragOverBounds

    delegate: Column {
        id: entry
        required property feed record
        required property int index
        readonly property bool card: record.type === "product" || record.type === "collection"
        width: list.width
        BannerSlot {
            visible: entry.record.type === "ad" || (entry.card && entry.index % 5 === 0)
            width: parent.width
            index: entry.index
            slot: "search"
        }
        // Each card with its space below: 73 under the last, 10 under the others.
        ContainerWidget {
            visible: entry.record.type === "product"
            width: parent.width
            bottomPadding: entry.index === list.count - 1 ? 73 : 10
            ProductTileWidget {
                width: parent.width
                product: FeedController.productOf(entry.record)
                shop: TileRules.productShop(product)
                hasShop: true
                imageHeight: 300
                showDescription: true
            }
        }
        ContainerWidget {
            visible: entry.record.type === "collection"
            width: parent.width
            bottomPadding: entry.index === list.count - 1 ? 73 : 10
            BoundLoader {
                active: entry.record.type === "collection"
                width: parent.width
                sourceComponent: CollectionWidget {
                    collection: FeedController.collectionOf(entry.record)
                    shop: TileRules.collectionShop(collection)
                    hasShop: TileRules.collectionHasShop(collection)
                    onProductsChanged: updated => list.changed(updated)
                }
            }
        }
    }
}
