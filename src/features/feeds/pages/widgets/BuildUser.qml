pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles

// One person of the feed with their wishes.
FeedCardFrame {
    id: card
    objectName: "buildUser"

    property user user

    colors: "#2A0845,#3B0F5C,#4A1570,#1E0533"
    recordId: card.user.idValue
    photo: card.user.avatar
    name: card.user.name
    subtitle: card.user.username !== "" ? "@" + card.user.username : ""
    description: card.user.about
    toolbar: Component {
        FeedCardBar {
            id: bodyRoot
            objectName: "userCardBar"
            followType: "user"
            record: card.user
            // A person does not follow themself.
            followAllowed: !card.user.canEdit()
            chatType: "user"
            chatId: card.user.idValue
        }
    }
    extra: Component {
        ListView {
            objectName: "userWishes"
            height: count > 0 ? 223 : 0
            // Empty, it takes no room and puts no node in the card.
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: 4
            // The panel clips only what runs past it downwards.
            clip: count > 0
            model: FeedController.userWishes(card.user)
            // A product wish as its product's tile, a collection wish as its
            // collection's; a wish without its record takes no room.
            delegate: Item {
                id: cell
                required property var modelData
                readonly property wish record: modelData
                readonly property string shows: record.type === "product" && TileRules.wishHasProduct(record) ? "product"
                                                : record.type === "collection" && TileRules.wishHasCollection(record) ? "collection"
                                                : ""
                width: shows === "product" ? 120 : shows === "collection" ? 200 : 0
                height: 223
                ProductTileWidget {
                    objectName: "userWishProduct"
                    visible: cell.shows === "product"
                    width: 120
                    small: true
                    product: TileRules.wishProduct(cell.record)
                    wish: cell.record
                    hasWish: true
                }
                CollectionGrid {
                    objectName: "userWishCollection"
                    visible: cell.shows === "collection"
                    width: 200
                    height: 200
                    collection: TileRules.wishCollection(cell.record)
                    wish: cell.record
                    hasWish: true
                }
            }
        }
    }
}
