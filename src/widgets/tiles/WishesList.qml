pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// Wishes as full cards headed by their user, built as they scroll into
// view, with a banner slot before the rows 0, 5, 10…; an "ad" wish is its
// banner alone; any other kind an empty box.
ListView {
    id: wishes
    objectName: "wishesList"

    property alias wishList: wishes.model
    property string source: "home"

    signal changed(collection updated)

    delegate: Column {
        id: entry
        required property wish record
        required property int index
        readonly property bool card: record.type === "product" || record.type === "collection"
        width: wishes.width
        BannerSlot {
            visible: entry.record.type === "ad" || (entry.card && entry.index % 5 === 0)
            width: parent.width
            index: entry.index
            slot: wishes.source
        }
        // Each card with its space below: 73 under the last, 10 under the others.
        ContainerWidget {
            visible: entry.record.type === "product"
            width: parent.width
            bottomPadding: entry.index === wishes.count - 1 ? 73 : 10
            ProductTileWidget {
                width: parent.width
                product: TileRules.wishProduct(entry.record)
                wish: entry.record
                hasWish: true
                imageHeight: 300
                showDescription: true
                header: Component {
                    UserHead { user: WishController.wisherOf(entry.record) }
                }
            }
        }
        ContainerWidget {
            visible: entry.record.type === "collection"
            width: parent.width
            bottomPadding: entry.index === wishes.count - 1 ? 73 : 10
            BoundLoader {
                width: parent.width
                active: entry.record.type === "collection"
                sourceComponent: CollectionWidget {
                    width: entry.width
                    collection: TileRules.wishCollection(entry.record)
                    wish: entry.record
                    hasWish: true
                    header: Component {
                        UserHead { user: WishController.wisherOf(entry.record) }
                    }
                    onProductsChanged: updated => wishes.changed(updated)
                }
            }
        }
    }
}
