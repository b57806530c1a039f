import QtQuick
import QtQuick.Controls
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// qmllint disable unqualified

// A person's wishes, six a page from the server, as a grid of two columns
// under the person's bar, with a search box.
CustomGridsWidget {
    id: grid
    objectName: "userCollections"

    required property user user
    readonly property bool isOwner: Shell.signedIn && UserController.user.idValue === grid.user.idValue

    kind: "wish"
    searchPath: "/v1/wishes"
    query: ({ "user": String(grid.user.idValue) })
    title: grid.isOwner ? qsTr("Wishlists") : grid.user.name
    pinTitle: false
    pinSearch: true
    crossAxisCount: 2
    aspectRatio: 0.89
    mainAxisSpacing: 16
    crossAxisSpacing: 16
    topSlivers: Component {
        UserToolBar {
            user: grid.user
            showPhoto: true
        }
    }
    itemBuilder: Component {
        Item {
            id: tile
            required property wish record
            required property int index
            Loader {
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
