import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// One product cell of a collection card's strip: the picture 120 high, the
// quantity badge above 1, a mark when the collection's cart holds it, and
// the price tag at the bottom for a price above 0. Rounder corners (5) at
// the strip's ends, 1.5 elsewhere. A tap opens the product in the collection.
GetProductWidget {
    id: cell
    objectName: "productStripCell"

    property bool first: false
    property bool last: false

    implicitWidth: 120
    implicitHeight: 120

    Rectangle {
        width: cell.width
        height: cell.height
        color: "transparent"
        clip: true
        radius: cell.first && cell.last ? 5 : 1.5
        ImageWidget {
            anchors.fill: parent
            url: cell.product.getPhotoUrl()
            borderRadius: 5
            zoomable: false
            // Neither named nor pressed: the cell is the product's button,
            // whose tap area under the picture takes its presses.
            tappable: false
            errorWidget: Component {
                NotFoundWidget {}
            }
        }
        Rectangle {
            objectName: "quantityBadge"
            visible: TileRules.productQuantity(cell.product) > 1
            anchors.right: parent.right
            anchors.margins: 2
            y: 2
            width: 18
            height: 18
            radius: 9
            color: "white"
            Rectangle {
                anchors.centerIn: parent
                width: 12
                height: 12
                radius: 6
                color: Themes.primary
                Text {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    text: TileRules.productQuantity(cell.product)
                    color: "white"
                    font.pixelSize: 10
                }
            }
        }
        PriceTag {
            visible: cell.product.price > 0
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            price: cell.product.price
        }
    }
}
