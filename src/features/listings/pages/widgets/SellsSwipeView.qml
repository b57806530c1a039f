import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One listing a screen, swiped vertically: a product listing as its product
// tile headed by its shop, a collection listing as its collection card, an
// "ad" as the banner slot, any other kind an empty page.
ListView {
    id: pages
    objectName: "sellsSwipeView"

    property alias sells: pages.model
    property bool showImages: true

    clip: true
    snapMode: ListView.SnapOneItem
    highlightRangeMode: ListView.StrictlyEnforceRange
    boundsBehavior: Flickable.DragOverBounds

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    delegate: Item {
        id: page
        required property sell record
        required property int index
        // As the page goes, the view's id is let go before its rows: then
        // there is nothing to size them by.
        width: pages ? pages.width : 0 // qmllint disable unqualified
        height: pages ? pages.height : 0 // qmllint disable unqualified
        SellTileFeed {
            sell: page.record
            tile: productTile
        }
        ProductTileWidget {
            id: productTile
            visible: page.record.type === "product"
            width: parent.width
            imageHeight: Math.max(100, page.height - 220)
            showDescription: true
            showImages: pages.showImages // qmllint disable unqualified
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            header: Component {
                ShopHead {
                    shop: productTile.shop // qmllint disable unqualified
                }
            }
        }
        Loader {
            width: parent.width
            active: page.record.type === "collection"
            visible: active
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: CollectionWidget {
                readonly property collection listed: TileRules.sellCollection(page.record) // qmllint disable unqualified
                width: page.width // qmllint disable unqualified
                collection: listed
                shop: TileRules.collectionShop(listed)
                hasShop: TileRules.collectionHasShop(listed)
                imageHeight: Math.max(100, page.height - 220) // qmllint disable unqualified
            }
        }
        BannerSlot {
            visible: page.record.type === "ad"
            width: parent.width
            index: 0
            slot: "home"
        }
    }
}
