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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        headerComponent: Component {
            UserHead {
                user: WishController.wisherOf(entry.record) // qmllint disable unqualified
            }
        }
    }
    BoundLoader {
        anchors.fill: parent
        active: entry.record.type === "collection"
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        sourceComponent: CollectionTile {
            id: sourceComponentRoot
            readonly property WishFullPage host: entry as WishFullPage // qmllint disable unqualified
            collection: WishController.collectionOf(sourceComponentRoot.host.record)
            wish: sourceComponentRoot.host.record
            hasWish: true
        }
    }
    BannerWidget {
        visible: entry.record.type === "ad"
        anchors.fill: parent
        page: entry.adSlot
    }
}
