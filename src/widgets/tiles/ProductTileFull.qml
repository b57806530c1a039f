import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// The full card's content: the header, the picture with the badge column
// (reduction, price tag, publish box, video mark) and the action column,
// then the title, the countdown, the description, the categories, the
// orders, cash on delivery, the offer line, the review summary and the buy
// row.
Column {
    id: layout

    property ProductTileWidget tile: null
    // The tile's card, held here too: the card's fields read through it are
    // compiled ahead of time, where read through `tile` they are not (a
    // type made from the tile's file could shadow `card`).
    property ProductCardView card: null

    // The share button: a card that shows a wish shares the wish's link,
    // which the wish controller makes; a product is shared by its link,
    // which the catalogue makes; the share page opens on it.
    function share(shortLink: bool) {
        sharePage.active = true
        const popup = sharePage.item as SharePopup
        if (layout.tile.hasWish) {
            layout.tile.shareRequested()
            popup.shareWish(layout.tile.wish)
            return
        }
        popup.shareProduct(layout.tile.product, shortLink)
    }
    // Made at the first share: most cards are never shared.
    BoundLoader {
        id: sharePage
        active: false
        sourceComponent: SharePopup {
            objectName: "productTileSharePage"
        }
    }

    BoundLoader {
        objectName: "productHeader"
        width: parent.width
        active: layout.tile.showsHeader
        visible: active
        sourceComponent: layout.tile.header
    }
    ProductPicture {
        width: parent.width
        height: Math.max(layout.tile.imageHeight, badges.implicitHeight, actions.implicitHeight)
        card: layout.card
        imageHeight: layout.tile.imageHeight
        onTapped: layout.tile.open()

        Column {
            id: badges
            width: 180
            LabelBadge {
                objectName: "reductionLabel"
                visible: layout.card.reduced
                text: layout.card.reductionLabel
            }
            Item {
                visible: layout.card.reduced
                width: 1
                height: 12
            }
            PriceTag {
                visible: layout.tile.showsPriceTag
                price: layout.card.shownPrice
                originalPrice: layout.card.shownOriginal
                fontSize: 16
            }
            Item {
                visible: layout.tile.showsPriceTag
                width: 1
                height: 12
            }
            Rectangle {
                visible: layout.card.editable
                width: 40
                height: 40
                color: Qt.rgba(0, 0, 0, 0.4)
                PublishProductWidget {
                    anchors.centerIn: parent
                    status: layout.card.status
                    product: layout.tile.product
                }
            }
            Item {
                width: 1
                height: 12
            }
            Rectangle {
                objectName: "videoMark"
                visible: layout.card.video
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
        // The white action icons keep a dark backing: a fitted picture
        // narrower than the card leaves the card's white behind them.
        Rectangle {
            objectName: "actionsBacking"
            anchors.fill: actions
            radius: 6
            color: Qt.rgba(0, 0, 0, 0.25)
        }
        Column {
            id: actions
            anchors.right: parent.right
            SellWidget {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: layout.card.id !== 0
                product: layout.tile.product
            }
            WishWidget {
                anchors.horizontalCenter: parent.horizontalCenter
                mode: "side_icon"
                record: layout.tile.product
            }
            WillWidget {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: layout.tile.hasWish
                mode: "side_icon"
                wish: layout.tile.wish
            }
            ChatWidget {
                anchors.horizontalCenter: parent.horizontalCenter
                itemId: layout.card.id
                itemType: "product"
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "shareButton"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Share")
                width: 40
                height: 40
                color: "transparent"
                Icon {
                    anchors.centerIn: parent
                    name: "share"
                    size: 20
                    color: "white"
                }
                // With a wish its owner shares it; a product is shared by
                // its link, in its short form on a double tap.
                TapHandler {
                    onSingleTapped: layout.share(false)
                    onDoubleTapped: layout.share(true)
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
                text: layout.card.title
            }
            ProductTileSlot {
                objectName: "productCountdown"
                tile: layout.tile
                file: "ProductCountdown.qml"
                shown: layout.card.countdown
            }
            Column {
                width: fullTexts.width - 8
                spacing: 2
                Text {
                    textFormat: Text.PlainText
                    objectName: "productDescription"
                    visible: layout.tile.showDescription && layout.card.description !== ""
                    width: parent.width
                    text: layout.card.description
                    font.pixelSize: 14
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Row {
                    objectName: "productCategoryRow"
                    visible: layout.card.categories !== ""
                    width: parent.width
                    spacing: 2
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "category"
                        size: 16
                        color: "grey"
                    }
                    Text {
                        textFormat: Text.PlainText
                        objectName: "productCategories"
                        width: parent.width - 18
                        // Not laid out where it is not shown.
                        text: parent.visible ? layout.card.categories : ""
                        font.pixelSize: 14
                        font.weight: Font.Light
                        elide: Text.ElideRight
                    }
                }
                Text {
                    textFormat: Text.PlainText
                    objectName: "ordersCount"
                    visible: layout.card.orders > 0 || Helpers.can("view", "Order")
                    text: (layout.card.orders === 1 ? qsTr("@count order") : qsTr("@count orders")).replace("@count", layout.card.orders)
                    font.pixelSize: 12
                    font.weight: Font.Light
                }
                Text {
                    objectName: "cashOnDelivery"
                    visible: layout.card.cod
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
                shown: layout.card.rated
            }
            Item {
                objectName: "buyRow"
                width: fullTexts.width - 8
                height: fullBuy.height
                AddToCartButton {
                    id: fullBuy
                    objectName: "productBuy"
                    visible: layout.card.buys
                    onDownChanged: if (fullBuy.down) layout.tile.fillBuy(fullBuy)
                    type: "button"
                }
            }
        }
    }
}
