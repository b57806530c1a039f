import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles

// The wishes' list is made by the frame's loader, which cannot make a
// component bound to this file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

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
            orientation: ListView.Horizontal
            spacing: 4
            // The panel clips only what runs past it downwards.
            clip: count > 0
            model: FeedController.userWishes(card.user)
            delegate: Item {
                id: cell
                required property var modelData
                readonly property wish record: modelData
                width: record.type === "product" && TileRules.wishHasProduct(record) ? 120 : 0
                height: 223
                ProductTileWidget {
                    visible: parent.width > 0
                    width: 120
                    small: true
                    product: TileRules.wishProduct(cell.record)
                    wish: cell.record
                    hasWish: true
                }
            }
        }
    }
}
