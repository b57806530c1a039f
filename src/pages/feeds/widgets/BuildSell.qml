import QtQuick
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The components of this file are made by loaders and views; unbound, the
// linter cannot follow the file's ids into them.
// qmllint disable unqualified

// One listing of the feed over the whole page: a product as its full view
// headed by its shop, a collection as its tile; any other kind, nothing.
// Only the view of the listing's kind is made. The feed's pager reuses its
// cards: a card given another listing shows it, as a card made for it would.
Item {
    id: sellCard
    objectName: "buildSell"

    property sell sell
    property bool autoPlay: false

    readonly property product product: TileRules.sellProduct(sellCard.sell)

    Loader {
        anchors.fill: parent
        active: sellCard.sell.type === "product"
        sourceComponent: ProductView {
            product: sellCard.product
            autoPlay: sellCard.autoPlay
            headerComponent: Component {
                ShopHead {
                    shop: TileRules.productShop(sellCard.product)
                }
            }
        }
    }
    Loader {
        anchors.fill: parent
        active: sellCard.sell.type === "collection"
        sourceComponent: CollectionTile {
            collection: TileRules.sellCollection(sellCard.sell)
            shop: TileRules.collectionShop(collection)
            hasShop: TileRules.collectionHasShop(collection)
        }
    }
}
