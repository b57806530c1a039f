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
Item {
    id: sellCard
    objectName: "buildSell"

    property sell sell
    property bool autoPlay: false

    ProductView {
        visible: sellCard.sell.type === "product"
        anchors.fill: parent
        product: TileRules.sellProduct(sellCard.sell)
        autoPlay: sellCard.autoPlay && visible
        headerComponent: Component {
            ShopHead {
                shop: TileRules.productShop(TileRules.sellProduct(sellCard.sell))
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
