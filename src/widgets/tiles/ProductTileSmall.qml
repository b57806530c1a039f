import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// The small card's content: the picture with the reduction badge (and the
// quantity editor), then the price row and the title, the countdown, the
// stock row, the offer line, the review summary and the buy row. One painted
// face under them draws the price row, the title and the buy row's cart,
// heart and chat bubble; the buy row's controls take the taps there.
//
// Stacked by bindings rather than a positioner: a positioner places its
// items at the next polish, so a cell that a grid reuses for another
// product would keep its former height while the grid places it. Like a
// column, the stack skips hidden and empty items.
//
// A text with nothing to show holds a space, never "": on this Qt an empty
// Text follows every move of the view, so that each scroll step of a grid
// walks all the items of all its cells.
Item {
    id: layout

    property ProductTileWidget tile: null
    // The tile's card, held here too: the card's fields read through it are
    // compiled ahead of time, where read through `tile` they are not (a
    // type made from the tile's file could shadow `card`).
    property ProductCardView card: null

    // Where the item after `item` starts: `item` counts with a gap of 2
    // when it shows and has a size.
    function below(item: Item): real {
        return item.visible && item.width > 0 && item.height > 0 ? item.y + item.height + 2 : item.y
    }

    implicitHeight: textArea.y + textArea.height

    ProductPicture {
        id: picture
        width: layout.width
        height: Math.max(layout.tile.imageHeight, reduction.implicitHeight)
        card: layout.card
        imageHeight: layout.tile.imageHeight
        onTapped: layout.tile.open()

        LabelBadge {
            id: reduction
            objectName: "reductionLabel"
            visible: layout.card.reduced
            text: visible ? layout.card.reductionLabel : " "
        }
        ProductTileSlot {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            tile: layout.tile
            file: "ProductQuantity.qml"
            shown: layout.tile.showsQuantity
        }
    }
    // The texts lie on their tap area: what they hold that takes taps
    // (buy, wish, chat) takes them first.
    MouseArea {
        id: textArea
        objectName: "productTextArea"
        y: picture.height
        width: layout.width
        height: buyRow.y + buyRow.height + 4
        // The texts it covers are painted: it says them itself.
        Accessible.role: Accessible.Button
        Accessible.name: face.spoken
        onClicked: layout.tile.open()

        // The price row, the title and the buy row's marks, painted as one
        // picture over the whole area; what follows the title starts under
        // the title (its implicit height).
        SmallTileFace {
            id: face
            objectName: "smallFace"
            width: layout.width
            height: textArea.height
            priceText: layout.card.priceText
            originalText: layout.card.originalText
            reduced: layout.card.reduced
            title: layout.card.title
            actionsTop: buyRow.y
            buys: smallBuy.visible
            wished: smallWish.wished
            accent: Themes.primary
        }
        ProductTileSlot {
            id: countdown
            x: 4
            y: face.implicitHeight + 2
            tile: layout.tile
            file: "ProductCountdown.qml"
            shown: layout.card.countdown
        }
        Item {
            id: stockRow
            x: 4
            y: layout.below(countdown)
            width: layout.width - 8
            height: Math.max(stock.implicitHeight, variants.implicitHeight)
            StockWidget {
                id: stock
                objectName: "productTileStock"
                buttonType: "text"
                // The card is white in either look: its line reads as the
                // variants' count beside it, not in the look's own text colour.
                color: "black"
                canEdit: layout.card.shopEditable
                level: layout.card.stock
                stockableId: layout.card.id
                shopId: layout.card.stockShopId
                // The text kind opens the stocks alone: it takes no title
                // or photo, which would be copied again for every product
                // a reused cell is handed.
            }
            Text {
                textFormat: Text.PlainText
                id: variants
                objectName: "variantsCount"
                anchors.right: parent.right
                visible: layout.card.variantsShown
                // Not laid out where it is not shown.
                text: visible ? (layout.card.variants === 1 ? qsTr("@count variant") : qsTr("@count variants")).replace("@count", layout.card.variants) : " "
                font.pixelSize: 12
                font.weight: Font.Light
                // The product's variants page, not the product.
                MouseArea {
                    objectName: "variantsCountTap"
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: variants.text
                    enabled: variants.visible
                    onClicked: layout.tile.openVariants()
                }
            }
        }
        ProductTileSlot {
            id: will
            x: 4
            y: layout.below(stockRow)
            tile: layout.tile
            file: "ProductWillLine.qml"
            shown: layout.tile.hasWish
        }
        ProductTileSlot {
            id: review
            x: 4
            y: layout.below(will)
            tile: layout.tile
            file: "ProductReviewLine.qml"
            shown: layout.card.rated
        }
        Item {
            id: buyRow
            objectName: "buyRow"
            x: 4
            y: layout.below(review)
            width: layout.width - 8
            height: Math.max(smallBuy.height, smallActions.height)
            AddToCartButton {
                id: smallBuy
                objectName: "productBuy"
                visible: layout.card.buys
                onDownChanged: if (smallBuy.down) layout.tile.fillBuy(smallBuy)
                type: "icon"
                painted: true
            }
            Row {
                id: smallActions
                anchors.right: parent.right
                WishWidget {
                    id: smallWish
                    mode: "icon"
                    painted: true
                    record: layout.tile.product
                }
                ChatWidget {
                    small: true
                    painted: true
                    itemId: layout.card.id
                }
            }
        }
    }
}
