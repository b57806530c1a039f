import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// One feed item as a flat card: its picture with the reduction and the
// price over it, then its title. A tap opens the item's page.
Item {
    id: tile
    objectName: "feedGridTile"

    property feed feed
    // The item's own price after its reduction, as it is charged.
    readonly property real price: FeedController.feedPrice(tile.feed)
    readonly property real reduction: FeedController.feedReduction(tile.feed)

    implicitHeight: column.implicitHeight + 8

    TapHandler {
        onTapped: FeedController.openFeed(tile.feed)
    }

    Column {
        id: column
        width: parent.width
        spacing: 4
        Item {
            width: parent.width
            height: Math.max(100, picture.implicitHeight)
            ImageWidget {
                id: picture
                anchors.fill: parent
                // A tap on the picture opens the item as one anywhere on
                // the card does: the picture takes none of its own.
                enabled: false
                url: tile.feed.getPhoto()
                minHeight: 100
                fit: Image.PreserveAspectFit
            }
            Column {
                x: 12
                y: 12
                width: 180
                spacing: 12
                // Nor do the figures over it: the reduction's chip, a pane,
                // would keep a tap on it from the card.
                enabled: false
                ChipLabel {
                    objectName: "feedReduction"
                    visible: tile.reduction > 0
                    text: "- " + tile.reduction + "%"
                }
                PriceTag {
                    objectName: "feedPrice"
                    visible: tile.feed.price > 0
                    fontSize: 16
                    price: tile.price
                    originalPrice: tile.feed.price
                }
            }
        }
        Label {
            x: 8
            width: parent.width - 16
            text: tile.feed.getTitle()
            font.pixelSize: 14
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
    }
}
