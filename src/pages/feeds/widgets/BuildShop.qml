import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles

// qmllint disable unqualified

// One shop of the feed with its products.
FeedCardFrame {
    id: card
    objectName: "buildShop"

    property shop shop

    photo: card.shop.image
    name: card.shop.title
    description: card.shop.description
    strip: FeedController.shopStrip(card.shop)
    hasStrip: FeedController.shopHasProducts(card.shop)
    extra: Component {
        Item {
            implicitHeight: follow.implicitHeight + 8
            FollowWidget {
                id: follow
                objectName: "buildShopFollow"
                anchors.centerIn: parent
                type: "shop"
                record: card.shop
            }
        }
    }
}
