pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One wish as a full page of a vertical pager, by its kind: a product's
// full view, a collection's tile, an advert's banner; each headed by the
// wisher. Any other kind is an empty page.
Item {
    id: entry

    required property wish record
    required property int index
    property bool autoPlay: false
    // The banner slot name of an "ad" wish.
    property string adSlot: ""

    ProductView {
        visible: entry.record.type === "product"
        anchors.fill: parent
        product: TileRules.wishProduct(entry.record)
        wish: entry.record
        hasWish: true
        autoPlay: entry.autoPlay
        headerComponent: Component {
            UserHead {
                user: WishController.wisherOf(entry.record)
            }
        }
    }
    BoundLoader {
        anchors.fill: parent
        active: entry.record.type === "collection"
        sourceComponent: CollectionTile {
            collection: WishController.collectionOf(entry.record)
            wish: entry.record
            hasWish: true
        }
    }
    BannerWidget {
        visible: entry.record.type === "ad"
        anchors.fill: parent
        page: entry.adSlot
    }
}
