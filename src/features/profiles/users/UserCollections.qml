pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A person's wishes, six a page from the server, as a grid of two columns
// under the person's bar, with a search box.
CustomGridsWidget {
    id: grid
    objectName: "userCollections"

    required property user user
    // The colour of the bar's title and follow toggle: white, as over the
    // dimmed window of its dialog; the text colour on a box of its own.
    property color ink: "white"
    readonly property bool isOwner: Shell.signedIn && UserController.user.idValue === grid.user.idValue

    kind: "wish"
    searchPath: "/v1/wishes"
    query: ({ "user": String(grid.user.idValue) })
    title: grid.isOwner ? qsTr("Wishlists") : grid.user.name
    titleColor: grid.ink
    pinTitle: false
    pinSearch: true
    crossAxisCount: 2
    aspectRatio: 0.89
    mainAxisSpacing: 16
    crossAxisSpacing: 16
    topSlivers: Component {
        UserToolBar {
            id: bodyRoot
            user: grid.user
            showPhoto: true
            tint: grid.ink
        }
    }
    itemBuilder: Component {
        Item {
            id: tile
            required property wish record
            required property int index
            BoundLoader {
                anchors.fill: parent
                sourceComponent: tile.record.type === "collection" && TileRules.wishHasCollection(tile.record) ? collectionTile
                                 : tile.record.type === "product" && TileRules.wishHasProduct(tile.record) ? productTile
                                 : null
            }
            Component {
                id: collectionTile
                CollectionGrid {
                    collection: TileRules.wishCollection(tile.record)
                    wish: tile.record
                    hasWish: true
                }
            }
            Component {
                id: productTile
                ProductTileWidget {
                    product: TileRules.wishProduct(tile.record)
                    wish: tile.record
                    hasWish: true
                }
            }
        }
    }
}
