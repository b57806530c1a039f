import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The cards are made by a view and loaders, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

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

    delegate: Item {
        id: page
        required property sell record
        required property int index
        width: pages.width
        height: pages.height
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
            showImages: pages.showImages
            header: Component {
                ShopHead {
                    shop: productTile.shop
                }
            }
        }
        Loader {
            width: parent.width
            active: page.record.type === "collection"
            visible: active
            sourceComponent: CollectionWidget {
                readonly property collection listed: TileRules.sellCollection(page.record)
                width: page.width
                collection: listed
                shop: TileRules.collectionShop(listed)
                hasShop: TileRules.collectionHasShop(listed)
                imageHeight: Math.max(100, page.height - 220)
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
