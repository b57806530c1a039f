import QtQuick
import Quorvel

// The full card's content: the header, the picture with the badge column
// (reduction, price tag, publish box, video mark) and the action column,
// then the title, the countdown, the description, the categories, the
// orders, cash on delivery, the offer line, the review summary and the buy
// row.
Column {
    id: layout

    property ProductTileWidget tile: null

    Loader {
        objectName: "productHeader"
        width: parent.width
        active: layout.tile.showsHeader
        visible: active
        sourceComponent: layout.tile.header
    }
    ProductPicture {
        width: parent.width
        height: Math.max(layout.tile.imageHeight, badges.implicitHeight, actions.implicitHeight)
        card: layout.tile.card
        imageHeight: layout.tile.imageHeight
        onTapped: layout.tile.open()

        Column {
            id: badges
            width: 180
            LabelBadge {
                objectName: "reductionLabel"
                visible: layout.tile.card.reduced
                text: layout.tile.card.reductionLabel
            }
            Item {
                visible: layout.tile.card.reduced
                width: 1
                height: 12
            }
            PriceTag {
                visible: layout.tile.showsPriceTag
                price: layout.tile.card.shownPrice
                originalPrice: layout.tile.card.shownOriginal
                fontSize: 16
            }
            Item {
                visible: layout.tile.showsPriceTag
                width: 1
                height: 12
            }
            Rectangle {
                visible: layout.tile.card.editable
                width: 40
                height: 40
                color: Qt.rgba(0, 0, 0, 0.4)
                PublishProductWidget {
                    anchors.centerIn: parent
                    status: layout.tile.card.status
                }
            }
            Item {
                width: 1
                height: 12
            }
            Rectangle {
                objectName: "videoMark"
                visible: layout.tile.card.video
                width: 40
                height: 40
                color: Qt.rgba(0, 0, 0, 0.4)
                Text {
                    anchors.centerIn: parent
                    text: "\u25B6"
                    color: "white"
                    font.pixelSize: 18
                }
            }
        }
        Column {
            id: actions
            anchors.right: parent.right
            SellWidget {
                visible: layout.tile.card.id !== 0
            }
            WishWidget {
                mode: "side_icon"
                count: layout.tile.card.wishes
            }
            WillWidget {
                visible: layout.tile.hasWish
                mode: "side_icon"
                wish: layout.tile.wish
            }
            ChatWidget {
                itemId: layout.tile.card.id
                itemType: "product"
            }
            Rectangle {
                objectName: "shareButton"
                width: 40
                height: 40
                color: "transparent"
                Icon {
                    anchors.centerIn: parent
                    name: "forward"
                    size: 20
                    color: "white"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: layout.tile.shareRequested()
                }
            }
        }
    }
    // The texts lie on their tap area: what they hold that takes
    // taps (buy, wish, chat) takes them first.
    MouseArea {
        objectName: "productTextArea"
        width: parent.width
        height: fullTexts.implicitHeight
        onClicked: layout.tile.open()

        Column {
            id: fullTexts
            width: parent.width
            padding: 4
            spacing: 2

            ProductTitle {
                width: fullTexts.width - 8
                text: layout.tile.card.title
            }
            ProductTileSlot {
                objectName: "productCountdown"
                tile: layout.tile
                file: "ProductCountdown.qml"
                shown: layout.tile.card.countdown
            }
            Column {
                width: fullTexts.width - 8
                spacing: 2
                Text {
                    objectName: "productDescription"
                    visible: layout.tile.showDescription && layout.tile.card.description !== ""
                    width: parent.width
                    text: layout.tile.card.description
                    font.pixelSize: 14
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Row {
                    objectName: "productCategoryRow"
                    visible: layout.tile.card.categories !== ""
                    width: parent.width
                    spacing: 2
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "category"
                        size: 16
                        color: "grey"
                    }
                    Text {
                        objectName: "productCategories"
                        width: parent.width - 18
                        // Not laid out where it is not shown.
                        text: parent.visible ? layout.tile.card.categories : ""
                        font.pixelSize: 14
                        font.weight: Font.Light
                        elide: Text.ElideRight
                    }
                }
                Text {
                    visible: layout.tile.card.orders > 0 || Helpers.can("view", "Order")
                    text: qsTr("@count orders").replace("@count", layout.tile.card.orders)
                    font.pixelSize: 12
                    font.weight: Font.Light
                }
                Text {
                    objectName: "cashOnDelivery"
                    visible: layout.tile.card.cod
                    text: qsTr("Cash on delivery")
                    color: "green"
                    font.pixelSize: 12
                }
            }
            ProductTileSlot {
                tile: layout.tile
                file: "ProductWillLine.qml"
                shown: layout.tile.hasWish
            }
            ProductTileSlot {
                objectName: "productReview"
                tile: layout.tile
                file: "ProductReviewLine.qml"
                shown: layout.tile.rated
            }
            Item {
                objectName: "buyRow"
                width: fullTexts.width - 8
                height: fullBuy.height
                AddToCartButton {
                    id: fullBuy
                    objectName: "productBuy"
                    visible: layout.tile.card.buys
                    shop: layout.tile.hasShop ? layout.tile.shop : TileRules.productShop(layout.tile.product)
                    product: layout.tile.product
                    collection: layout.tile.collection
                    type: "button"
                }
            }
        }
    }
}
