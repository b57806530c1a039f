import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One compact listing cell: the picture on a black rounded background with
// the reduction badge; without details a price strip over the picture's
// bottom, with details the title, price and a buy button under it. A tap
// opens the listing's product or collection; other kinds open nothing.
Rectangle {
    id: cell
    objectName: "sellCell"

    property sell sell
    property shop shop
    property bool showDetails: false
    // The badge's font size; 0 for the label's own.
    property real badgeSize: 0

    readonly property real percentage: sell.getReductionPercentage()

    implicitWidth: 150
    implicitHeight: 200
    radius: 20
    color: Qt.rgba(1, 1, 1, 0.2)

    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: cell.sell.getTitle()
        onClicked: ListingClicks.openSell(cell, cell.sell)
    }
    Column {
        anchors.fill: parent
        Rectangle {
            id: picture
            width: parent.width
            height: parent.height - (details.visible ? details.height : 0)
            radius: 20
            color: "black"
            // Painted cut to the rounded corners (the tappable picture
            // widget is not clipped); taps go through to the cell.
            ImageWidgetNoEvent {
                objectName: "sellGridPicture"
                anchors.fill: parent
                url: cell.sell.getPhoto()
                borderRadius: 20
                errorWidget: Component {
                    MissingPicture {}
                }
            }
            LabelBadge {
                objectName: "sellBadge"
                visible: cell.percentage > 0
                x: 10
                y: 10
                text: TileRules.wholePercent(cell.percentage)
                fontSize: cell.badgeSize
            }
            Rectangle {
                objectName: "sellPriceStrip"
                visible: !cell.showDetails
                anchors.bottom: parent.bottom
                width: parent.width
                height: strip.implicitHeight + 4
                radius: 20
                color: Qt.rgba(0, 0, 0, 0.6)
                Text {
                    textFormat: Text.PlainText
                    id: strip
                    anchors.centerIn: parent
                    text: Helpers.formatPrice("", cell.sell.getPriceWithReduction())
                    color: "white"
                    font.pixelSize: 10
                }
            }
        }
        Column {
            id: details
            visible: cell.showDetails
            width: parent.width
            spacing: 2
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: cell.sell.shownTitle()
                color: "white"
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Helpers.formatPrice(cell.sell.getCurrency(), cell.sell.getPriceWithReduction())
                color: "white"
            }
            AddToCartButton {
                anchors.horizontalCenter: parent.horizontalCenter
                shop: TileRules.sellHasShop(cell.sell) ? TileRules.sellShop(cell.sell) : cell.shop
                product: TileRules.sellProduct(cell.sell)
                collection: TileRules.sellCollection(cell.sell)
                type: "small"
                showIcon: false
            }
        }
    }
}
