pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One feed item as a flat card: its picture with the reduction and the
// price over it and, for a listing, its sell and wish buttons; then its
// title, the promotion's countdown and, for a listing, its wish icon. A tap
// elsewhere opens the item as its kind opens.
Item {
    id: tile
    objectName: "feedGridTile"

    property feed feed
    // The item's own price after its reduction, as it is charged.
    readonly property real price: FeedController.feedPrice(tile.feed)
    readonly property real reduction: FeedController.feedReduction(tile.feed)
    // A listing's feed: its listing, and the record it sells.
    readonly property sell listing: FeedController.sellOf(tile.feed)
    readonly property bool hasListing: FeedController.hasListing(tile.feed)
    readonly property var wished: !tile.hasListing ? null
                                  : tile.listing.type === "product" ? TileRules.sellProduct(tile.listing)
                                  : TileRules.sellCollection(tile.listing)
    readonly property bool countdown: FeedController.countsDown(tile.feed)

    implicitHeight: column.implicitHeight + 8

    TapHandler {
        onTapped: ListingClicks.feedClick(tile, tile.feed)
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
                    text: DisplayRules.reductionText(tile.reduction)
                }
                PriceTag {
                    objectName: "feedPrice"
                    visible: tile.feed.price > 0
                    fontSize: 16
                    price: tile.price
                    originalPrice: tile.feed.price
                }
            }
            // The listing's own buttons, made only for a listing.
            BoundLoader {
                objectName: "feedListingButtons"
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 12
                active: tile.hasListing
                sourceComponent: Column {
                    id: sourceComponentRoot
                    spacing: 4
                    SellWidget {
                        objectName: "feedSell"
                        product: TileRules.sellProduct(tile.listing)
                        collection: TileRules.sellCollection(tile.listing)
                        mode: "icon"
                        padding: 4
                    }
                    WishWidget {
                        objectName: "feedWish"
                        mode: "side_icon"
                        type: tile.listing.type
                        record: tile.wished
                    }
                }
            }
        }
        Label {
            textFormat: Text.PlainText
            x: 8
            width: parent.width - 16
            text: tile.feed.getTitle()
            font.pixelSize: 14
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
        }
        BoundLoader {
            objectName: "feedCountdown"
            x: 8
            active: tile.countdown
            visible: active
            sourceComponent: CountdownWidget {
                promotion: FeedController.promotionOf(tile.feed)
                decoration: CountdownDecoration {
                    color: "#FF4081"
                    radius: 8
                    textColor: "white"
                    fontWeight: Font.Normal
                    padding: 4
                }
            }
        }
        BoundLoader {
            objectName: "feedWishRow"
            x: 4
            active: tile.hasListing
            visible: active
            sourceComponent: WishWidget {
                id: sourceComponentRoot1
                objectName: "feedWishIcon"
                mode: "icon"
                type: tile.listing.type
                record: tile.wished
            }
        }
    }
}
