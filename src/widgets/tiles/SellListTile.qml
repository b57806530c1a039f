import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The list row of a listing: its picture (when pictures are on), the title,
// the price rounded up to 100 with the former price struck through when
// reduced, the stock and a buy control.
Item {
    id: row
    objectName: "sellListTile"

    property sell sell
    property bool showImages: true

    readonly property real percentage: sell.getReductionPercentage()

    implicitHeight: 72
    MouseArea {
        anchors.fill: parent
        onClicked: ListingClicks.openSell(row, row.sell)
    }
    Row {
        anchors.fill: parent
        anchors.margins: 6
        spacing: 8
        ImageWidget {
            visible: row.showImages
            width: 60
            height: 60
            url: row.showImages ? row.sell.getPhoto150() : ""
            zoomable: false
        }
        Column {
            width: row.width - (row.showImages ? 68 : 0) - buy.width - 20
            Text {
                width: parent.width
                text: row.sell.getTitle()
                font.pixelSize: 14
                elide: Text.ElideRight
            }
            Row {
                spacing: 4
                Text {
                    text: Helpers.formatPrice(row.sell.getCurrency(), Helpers.calculateNumber(row.sell.getPriceWithReduction()))
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                }
                Text {
                    visible: row.percentage > 0
                    text: Helpers.formatPrice(row.sell.getCurrency(), Helpers.calculateNumber(row.sell.price))
                    font.pixelSize: 12
                    font.strikeout: true
                }
            }
            StockWidget {
                level: TileRules.sellStock(row.sell)
            }
        }
        AddToCartButton {
            id: buy
            anchors.verticalCenter: parent.verticalCenter
            shop: TileRules.sellShop(row.sell)
            product: TileRules.sellProduct(row.sell)
            collection: TileRules.sellCollection(row.sell)
            type: "small"
        }
    }
}
