pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One shop of the feed with its products.
FeedCardFrame {
    id: card
    objectName: "buildShop"

    property shop shop

    recordId: TileRules.shopId(card.shop)
    photo: card.shop.image
    name: card.shop.title
    description: card.shop.description
    strip: FeedController.shopStrip(card.shop)
    hasStrip: FeedController.shopHasProducts(card.shop)
    toolbar: Component {
        FeedCardBar {
            id: bodyRoot
            objectName: "shopCardBar"
            record: card.shop
            chatType: "shop"
            shopActions: true
            chatId: TileRules.shopId(card.shop)
            actionText: qsTr("Details")
            onAction: Router.to("/shops/" + TileRules.shopId(card.shop))
        }
    }
    // The follow toggle and, 20 to its right, "Contact": the chat about the
    // shop.
    extra: Component {
        Item {
            id: bodyRoot1
            implicitHeight: row.implicitHeight + 10
            Row {
                id: row
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 20
                FollowWidget {
                    id: follow
                    objectName: "buildShopFollow"
                    anchors.verticalCenter: parent.verticalCenter
                    type: "shop"
                    record: card.shop
                }
                Rectangle {
                    objectName: "buildShopContact"
                    anchors.verticalCenter: parent.verticalCenter
                    width: contact.implicitWidth + 32
                    height: 36
                    radius: 4
                    color: Themes.primary
                    Text {
                        id: contact
                        anchors.centerIn: parent
                        text: qsTr("Contact")
                        textFormat: Text.PlainText
                        color: "white"
                        font.pixelSize: 14
                        font.family: "Roboto"
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: ChatWidgetOpener.open(card.shop, card.shop.id, "shop")
                    }
                }
            }
        }
    }
}
