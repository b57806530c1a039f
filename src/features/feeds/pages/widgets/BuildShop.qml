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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    toolbar: Component {
        FeedCardBar {
            id: bodyRoot
            readonly property BuildShop host: card as BuildShop // qmllint disable unqualified
            objectName: "shopCardBar"
            record: bodyRoot.host.shop
            chatType: "shop"
            shopActions: true
            chatId: TileRules.shopId(bodyRoot.host.shop)
            actionText: qsTr("Details")
            onAction: Router.to("/shops/" + TileRules.shopId(bodyRoot.host.shop))
        }
    }
    // The follow toggle and, 20 to its right, "Contact": the chat about the
    // shop.
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    extra: Component {
        Item {
            id: bodyRoot1
            readonly property BuildShop host: card as BuildShop // qmllint disable unqualified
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
                    record: bodyRoot1.host.shop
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
                        onClicked: ChatWidgetOpener.open(bodyRoot1.host.shop, bodyRoot1.host.shop.id, "shop")
                    }
                }
            }
        }
    }
}
