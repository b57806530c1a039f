pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Material
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Tiles
import Quorvel.Widgets

// A titled strip of small listing cards with an action button: each card a
// 150 x 100 picture tile with the reduction label, the price as charged
// under it (and the former one struck through when reduced).
// A tap opens the listing's product, or else its collection.
HorizontalListWidget {
    id: strip
    objectName: "sellsHorizontal"

    property alias sells: strip.model
    // The title's colour; the prices are in the look's text colour.
    property color color: Themes.look(Material.theme === Material.Dark).text

    signal more()

    titleColor: color
    stripHeight: 160
    padding: 8
    verticalPadding: 12
    onAction: strip.more()
    delegate: Column {
        id: card
        required property sell record
        readonly property real percentage: record.getReductionPercentage()
        // What the listing offers, whose reviews its rating sums up.
        readonly property var listed: record.type === "product" ? TileRules.sellProduct(record)
                                                                : TileRules.sellCollection(record)
        width: 158
        spacing: 2
        TileWidget {
            objectName: "sellCard"
            name: card.listed.title
            width: 150
            height: 100
            elevation: 0
            imageUrl: card.record.getPhoto150()
            imageNotFoundUrl: card.record.getPhoto()
            boxFit: Image.PreserveAspectCrop
            topLeft: card.percentage > 0 ? reductionBadge : null
            onTapped: {
                if (card.record.type === "product")
                    ListingClicks.openSell(card, card.record)
                else if (TileRules.hasCollection(card.record))
                    ListingClicks.collectionClick(TileRules.sellCollection(card.record))
            }
            Component {
                id: reductionBadge
                LabelBadge {
                    objectName: "sellCardBadge"
                    text: TileRules.reductionLabel(card.percentage)
                }
            }
        }
        Text {
            textFormat: Text.PlainText
            width: 150
            horizontalAlignment: Text.AlignHCenter
            text: Helpers.formatPrice(card.record.getCurrency(), card.record.getPriceWithReduction())
            color: Themes.look(card.Material.theme === Material.Dark).text
            font.pixelSize: 14
        }
        Text {
            textFormat: Text.PlainText
            visible: card.percentage > 0
            width: 150
            horizontalAlignment: Text.AlignHCenter
            text: Helpers.formatPrice(card.record.getCurrency(), card.record.price)
            color: Themes.look(card.Material.theme === Material.Dark).text
            font.pixelSize: 12
            font.weight: Font.Light
            font.strikeout: true
        }
        BoundLoader {
            objectName: "sellCardReview"
            active: card.record.getRating() > 0
            visible: active
            x: (150 - width) / 2
            sourceComponent: Component {
                ReviewWidget {
                    review: ReviewApp.reviewFor(card.listed, card.record.typeId, card.record.type)
                    record: card.listed
                    mode: "text"
                }
            }
        }
    }
}
