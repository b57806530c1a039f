pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The listings as full cards, built as they scroll into view: a banner slot
// before the product and collection cards at rows 0, 5, 10…; an "ad" entry
// is its banner alone; any other kind an empty box. The last card has a gap
// of 73 under it, the others 10.
ListView {
    id: sellsList
    objectName: "sellsList"

    property alias sells: sellsList.model
    property string source: "search"
    property bool showImages: true
    // The collection cards' countdown clock; null: the system's.
    property CountdownClock clock: null
    // The promotion whose listings these are (none: no id): written into
    // each product listing, its product and its collection; collection
    // cards are shown as they are.
    property promotion promotion

    signal changed(collection updated)

    delegate: Column {
        id: entry
        required property sell record
        required property int index
        readonly property bool card: record.type === "product" || record.type === "collection"
        width: sellsList.width
        BannerSlot {
            visible: entry.record.type === "ad" || (entry.card && entry.index % 5 === 0)
            width: parent.width
            index: entry.index
        }
        // The listing's product (an empty one when it has none) with the
        // product's own shop.
        SellTileFeed {
            sell: TileRules.promotes(sellsList.promotion) ? TileRules.promoted(entry.record, sellsList.promotion, true)
                                                          : entry.record
            tile: productTile
        }
        // Each card with its space below: 73 under the last, 10 under the others.
        ContainerWidget {
            visible: entry.record.type === "product"
            width: parent.width
            bottomPadding: entry.index === sellsList.count - 1 ? 73 : 10
            ProductTileWidget {
                id: productTile
                width: parent.width
                imageHeight: 300
                showDescription: true
                header: Component {
                    ShopHead {
                        shop: productTile.shop
                    }
                }
            }
        }
        ContainerWidget {
            visible: entry.record.type === "collection"
            width: parent.width
            bottomPadding: entry.index === sellsList.count - 1 ? 73 : 10
            BoundLoader {
                width: parent.width
                active: entry.record.type === "collection"
                sourceComponent: CollectionWidget {
                    readonly property collection listed: TileRules.sellCollection(entry.record)
                    width: entry.width
                    collection: listed
                    shop: TileRules.collectionShop(listed)
                    hasShop: TileRules.collectionHasShop(listed)
                    clock: sellsList.clock
                    header: Component {
                        ShopHead {
                            shop: TileRules.collectionShop(TileRules.sellCollection(entry.record))
                        }
                    }
                    onProductsChanged: updated => sellsList.changed(updated)
                }
            }
        }
    }
}
