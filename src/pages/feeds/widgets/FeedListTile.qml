import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One product or collection feed as a row: its picture, its title and its
// price after its reduction (the full price struck through beside it). A
// tap opens the product or the collection.
ItemDelegate {
    id: row
    objectName: "feedListTile"

    property feed feed
    readonly property real price: FeedController.feedPrice(row.feed)
    readonly property real reduction: FeedController.feedReduction(row.feed)
    readonly property string currency: row.feed.currencyCode !== "" ? row.feed.currencyCode
        : FeedController.shopOf(row.feed).currencyCode

    onClicked: {
        if (row.feed.type === "product")
            ListingClicks.productClick(row, FeedController.productOf(row.feed), FeedController.collectionOf(row.feed))
        else if (row.feed.type === "collection")
            ListingClicks.collectionClick(row, FeedController.collectionOf(row.feed), false, FeedController.shopOf(row.feed))
    }

    contentItem: Row {
        spacing: 12
        ImageWidget {
            width: 50
            height: 50
            // The row takes the tap on its picture too.
            enabled: false
            url: row.feed.getPhoto()
        }
        Column {
            width: row.width - 90
            spacing: 6
            Label {
                width: parent.width
                text: row.feed.getTitle()
                elide: Text.ElideRight
            }
            Row {
                spacing: 4
                Label {
                    objectName: "feedRowPrice"
                    text: Helpers.formatPrice(row.currency, row.price)
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                }
                Label {
                    visible: row.reduction > 0
                    text: Helpers.formatPrice(row.currency, row.feed.price)
                    font.pixelSize: 12
                    font.weight: Font.Light
                    font.strikeout: true
                }
            }
        }
    }
}
