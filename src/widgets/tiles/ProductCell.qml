import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One compact product cell with the wish (and, for a wish, offer) toggles
// over the picture, the reduction badge, the title and exact reduced price,
// and a small buy button for a shop's product with a price.
Rectangle {
    id: cell
    objectName: "productCell"

    property product product
    property wish wish
    property bool hasWish: false
    // Whether the cell takes presses itself: false where what holds it is
    // the product's button.
    property bool pressable: true

    readonly property real percentage: product.getReductionPercentage()
    readonly property real reduced: product.getPriceWithReduction()

    implicitWidth: 150
    implicitHeight: 220
    radius: 20
    color: Qt.rgba(1, 1, 1, 0.2)

    function open() {
        ListingClicks.productClick(cell, cell.product, TileRules.noCollection())
    }
    // The button a screen reader reads and presses, named by its product;
    // the press area under it is read as it.
    Accessible.role: Accessible.Button
    Accessible.name: cell.product.title
    Accessible.ignored: !cell.pressable
    Accessible.onPressAction: cell.open()

    MouseArea {
        anchors.fill: parent
        enabled: cell.pressable
        onClicked: cell.open()
    }
    Column {
        anchors.fill: parent
        Rectangle {
            width: parent.width
            height: parent.height - under.height
            radius: 20
            color: "black"
            ImageWidget {
                anchors.fill: parent
                url: cell.product.getPhotoUrl()
                borderRadius: 20
                zoomable: false
                // Neither named nor pressed: the cell is the product's
                // button, whose tap area under the picture takes its presses.
                tappable: false
            }
            WishWidget {
                mode: "side_icon"
                small: true
                record: cell.product
            }
            WillWidget {
                visible: cell.hasWish
                anchors.right: parent.right
                mode: "side_icon"
                wish: cell.wish
                small: true
                activeLabel: qsTr("Offered")
                inactiveLabel: qsTr("Tap here to offer")
            }
            LabelBadge {
                objectName: "productGridBadge"
                visible: cell.percentage > 0
                x: 10
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 10
                text: TileRules.wholePercent(cell.percentage)
            }
        }
        Column {
            id: under
            width: parent.width
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: cell.product.title
                color: "white"
                font.pixelSize: 12
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Helpers.formatPrice(cell.product.currencyCode, cell.reduced)
                color: "white"
                font.pixelSize: 12
            }
            AddToCartButton {
                objectName: "productGridBuy"
                visible: TileRules.productShopId(cell.product) > 0 && cell.reduced > 0
                anchors.horizontalCenter: parent.horizontalCenter
                shop: TileRules.productShop(cell.product)
                product: cell.product
                type: "small"
                showIcon: false
            }
        }
    }
}
