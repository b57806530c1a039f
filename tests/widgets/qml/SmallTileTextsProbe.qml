import QtQuick
import Quorvel.Tiles

// A small card's price row and title twice, side by side on white: on the
// left as the items they were drawn with (a row of two texts over a title of
// two lines at most), on the right painted by the card's face, each given
// the same texts.
Item {
    id: probe

    property string priceText: ""
    property string originalText: ""
    property bool reduced: false
    property string title: ""
    readonly property real cardWidth: 187

    width: 2 * probe.cardWidth
    height: 80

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
    }
    SmallTileFace {
        objectName: "paintedTexts"
        x: probe.cardWidth
        width: probe.cardWidth
        height: implicitHeight
        priceText: probe.priceText
        originalText: probe.originalText
        reduced: probe.reduced
        title: probe.title
    }
    // Where the card's next item starts under each.
    readonly property real itemsBottom: title.y + title.height
}
