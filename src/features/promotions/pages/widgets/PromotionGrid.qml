pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The landing page's tile of one promotion: its first seven items in a
// titled grid card (three large pictures with the reduction badge, the rest
// small in the card's mosaic), the promotion's countdown over the bottom
// centre; a tap anywhere opens the promotion's page.
Item {
    id: grid
    objectName: "promotionGrid_" + PromotionController.idOf(grid.promotion)

    property promotion promotion
    readonly property var items: PromotionController.itemsOf(grid.promotion, 7)
    readonly property bool several: PromotionController.itemsOf(grid.promotion).length > 1

    function openPage() {
        Router.to("/promotions/" + PromotionController.idOf(grid.promotion))
    }

    implicitWidth: 200
    implicitHeight: card.implicitHeight

    GridContainer {
        id: card
        anchors.fill: parent
        caption: grid.promotion.name
        columns: grid.several ? 2 : 1
        cellCount: grid.items.length
        onTapped: grid.openPage()
        cell: Component {
            Item {
                id: cell
                property int index: 0
                property int mosaicPlace: -1
                readonly property promotionProduct item: grid.items[cell.index]
                readonly property bool large: cell.index < 3
                objectName: "promotionGridItem_" + cell.index
                Rectangle {
                    anchors.fill: parent
                    visible: cell.large
                    color: "black"
                    radius: 20
                }
                ImageWidgetNoEvent {
                    anchors.fill: parent
                    url: cell.item.getPhoto()
                    borderRadius: cell.large ? 20 : 8
                    outerCorner: cell.mosaicPlace <= 3 ? cell.mosaicPlace : -1
                    errorWidget: Component {
                        Icon {
                            name: "image"
                            color: "white"
                        }
                    }
                }
                LabelBadge {
                    objectName: "promotionGridBadge"
                    x: 10
                    y: 10
                    visible: cell.large && cell.item.reduction > 0
                    text: Math.trunc(cell.item.reduction) + "%"
                    fontSize: grid.several ? 9 : 0
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.large
                    onClicked: grid.openPage()
                }
            }
        }
    }

    CountdownWidget {
        objectName: "promotionGridCountdown"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        // Over the grid, above the caption.
        anchors.bottomMargin: 28
        promotion: grid.promotion
        decoration: CountdownDecoration {
            color: "red"
            radius: 8
            textColor: "white"
            fontSize: 12
            padding: 4
        }
    }
}
