pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One listing of the feed over the whole page: a product as its full view
// headed by its shop, a collection as its tile; any other kind, nothing.
// Only the view of the listing's kind is made, by the card itself: a loader
// rather than an item holding one per kind, each item of a card being walked
// by the renderer at each swipe. The feed's pager reuses its cards: a card
// given another listing shows it, as a card made for it would.
BoundLoader {
    id: sellCard
    objectName: "buildSell"

    property sell sell
    property bool autoPlay: false

    readonly property product product: TileRules.sellProduct(sellCard.sell)

    sourceComponent: sellCard.sell.type === "product" ? productView
        : sellCard.sell.type === "collection" ? collectionTile : null

    Component {
        id: productView
        ProductView {
            id: listing
            product: sellCard.product
            autoPlay: sellCard.autoPlay
            // The shop as the tile's facts tell it, only when it is another
            // shop's product: the next listing is mostly of the same shop.
            headerComponent: Component {
                ShopHead {
                    shop: listing.facts.shop
                }
            }
        }
    }
    Component {
        id: collectionTile
        CollectionTile {
            collection: TileRules.sellCollection(sellCard.sell)
            shop: TileRules.collectionShop(collection)
            hasShop: TileRules.collectionHasShop(collection)
        }
    }
}
