import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// A small card's price row, title and buy row twice, side by side on white:
// on the left as the items they were drawn with (a row of two texts over a
// title of two lines at most, then the buy button's cart, the wish toggle's
// heart and the chat entry's bubble), on the right painted by the card's
// face, with the same controls over it drawing nothing of their own; each
// given the same card.
Item {
    id: probe

    property string priceText: ""
    property string originalText: ""
    property bool reduced: false
    property string title: ""
    property bool buys: true
    // The product the wish toggles show the state of.
    property var record: null
    readonly property real cardWidth: 187

    width: 2 * probe.cardWidth
    height: 110

    // The card's buy row, as the small card lays it out.
    component BuyRow: Item {
        id: buyRow
        property bool painted: false
        readonly property alias wished: wish.wished
        x: 4
        width: probe.cardWidth - 8
        height: Math.max(buy.height, actions.height)
        AddToCartButton {
            id: buy
            visible: probe.buys
            type: "icon"
            painted: buyRow.painted
        }
        Row {
            id: actions
            anchors.right: parent.right
            WishWidget {
                id: wish
                mode: "icon"
                painted: buyRow.painted
                record: probe.record
            }
            ChatWidget {
                small: true
                painted: buyRow.painted
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "white"
    }
    Item {
        id: items
        width: probe.cardWidth
        height: parent.height
        Row {
            id: prices
            x: 4
            y: 4
            spacing: 4
            Text {
                text: probe.priceText
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                visible: probe.reduced
                text: visible ? probe.originalText : " "
                font.pixelSize: 12
                font.weight: Font.Light
                font.strikeout: true
                color: "red"
            }
        }
        ProductTitle {
            id: title
            objectName: "itemsTitle"
            x: 4
            y: prices.y + prices.height + 2
            width: probe.cardWidth - 8
            text: probe.title
        }
        BuyRow {
            y: title.y + title.height + 2
        }
    }
    Item {
        x: probe.cardWidth
        width: probe.cardWidth
        height: parent.height
        SmallTileFace {
            id: face
            objectName: "paintedTexts"
            width: probe.cardWidth
            height: parent.height
            priceText: probe.priceText
            originalText: probe.originalText
            reduced: probe.reduced
            title: probe.title
            actionsTop: paintedRow.y
            buys: probe.buys
            wished: paintedRow.wished
            accent: Themes.primary
        }
        BuyRow {
            id: paintedRow
            painted: true
            y: face.implicitHeight + 2
        }
    }
    // Where the card's next item starts under each.
    readonly property real itemsBottom: title.y + title.height
}
