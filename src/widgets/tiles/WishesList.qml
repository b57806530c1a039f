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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    delegate: Column {
        id: entry
        required property wish record
        required property int index
        readonly property bool card: record.type === "product" || record.type === "collection"
        width: wishes.width // qmllint disable unqualified
        BannerSlot {
            visible: entry.record.type === "ad" || (entry.card && entry.index % 5 === 0)
            width: parent.width
            index: entry.index
            slot: wishes.source // qmllint disable unqualified
        }
        // Each card with its space below: 73 under the last, 10 under the others.
        ContainerWidget {
            visible: entry.record.type === "product"
            width: parent.width
            bottomPadding: entry.index === wishes.count - 1 ? 73 : 10 // qmllint disable unqualified
            ProductTileWidget {
                width: parent.width
                product: TileRules.wishProduct(entry.record)
                wish: entry.record
                hasWish: true
                imageHeight: 300
                showDescription: true
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                header: Component {
                    UserHead { user: WishController.wisherOf(entry.record) } // qmllint disable unqualified
                }
            }
        }
        ContainerWidget {
            visible: entry.record.type === "collection"
            width: parent.width
            bottomPadding: entry.index === wishes.count - 1 ? 73 : 10 // qmllint disable unqualified
            BoundLoader {
                width: parent.width
                active: entry.record.type === "collection"
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: CollectionWidget {
                    width: entry.width // qmllint disable unqualified
                    collection: TileRules.wishCollection(entry.record) // qmllint disable unqualified
                    wish: entry.record // qmllint disable unqualified
                    hasWish: true
                    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                    // linter cannot follow the file's ids in here: those lines switch it off.
                    header: Component {
                        UserHead { user: WishController.wisherOf(entry.record) } // qmllint disable unqualified
                    }
                    onProductsChanged: updated => wishes.changed(updated)
                }
            }
        }
    }
}
