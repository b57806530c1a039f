pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls.Material

// The list row of a listing: its picture (when pictures are on; from the
// device for a listing not on the server yet), the title, the price rounded
// up to 100 with the former price struck through when reduced, the stock,
// the rating, the promotion's countdown, the paid-on-delivery mark and
// "Buy". A tap opens its product or collection.
Item {
    id: row
    objectName: "sellListTile"

    property sell sell
    property bool showImages: true
    readonly property sellListRow shown: TileRules.sellListRow(row.sell)

    implicitHeight: Math.max(62, lines.implicitHeight + 12)
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: row.shown.title
        Accessible.onPressAction: ListingClicks.openSell(row, row.sell)
        onClicked: ListingClicks.openSell(row, row.sell)
    }
    Item {
        id: leading
        objectName: "sellListPicture"
        visible: row.showImages
        x: 6
        width: visible ? 50 : 0
        height: 50
        anchors.verticalCenter: parent.verticalCenter
        Image {
            objectName: "sellListLocalPicture"
            anchors.fill: parent
            visible: row.shown.localPicture !== ""
            source: visible ? "file:" + row.shown.localPicture : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        ImageWidgetNoEvent {
            anchors.fill: parent
            visible: row.shown.localPicture === ""
            url: visible && row.showImages ? row.shown.picture : ""
            borderRadius: 5
            errorWidget: Component {
                Icon {
                    name: "image"
                    size: 40
                    color: "grey"
                }
            }
        }
    }
    Column {
        id: lines
        x: leading.x + leading.width + 8
        width: buy.x - x - 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            textFormat: Text.PlainText
            width: parent.width
            text: row.shown.title
            font.pixelSize: 14
            elide: Text.ElideRight
        }
        Row {
            spacing: 4
            Text {
                textFormat: Text.PlainText
                objectName: "sellListPrice"
                text: row.shown.priceText
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Text {
                textFormat: Text.PlainText
                objectName: "sellListOriginalPrice"
                visible: row.shown.reduced
                text: row.shown.originalText
                font.pixelSize: 12
                font.weight: Font.Light
                font.strikeout: true
            }
        }
        Item {
            width: parent.width
            height: Math.max(stock.implicitHeight, review.height, countdown.height)
            StockWidget {
                id: stock
                buttonType: "text"
                canEdit: row.shown.shopEditable
                level: row.shown.stock
                stockableType: row.shown.stockableType
                stockableId: row.shown.stockableId
                shopId: row.shown.stockShopId
            }
            BoundLoader {
                id: review
                objectName: "sellListReview"
                anchors.horizontalCenter: parent.horizontalCenter
                active: row.shown.rated
                visible: active
                sourceComponent: Component {
                    ReviewWidget {
                        review: ReviewApp.reviewFor(row.sell.type === "product" ? row.shown.product : row.shown.collection,
                            row.sell.typeId, row.sell.type)
                        record: row.sell.type === "product" ? row.shown.product : row.shown.collection
                        mode: "text"
                    }
                }
            }
            BoundLoader {
                id: countdown
                objectName: "sellListCountdown"
                anchors.right: parent.right
                active: row.shown.countdown
                visible: active
                sourceComponent: Component {
                    CountdownWidget {
                        promotion: row.shown.promotion
                        decoration: CountdownDecoration {
                            color: "#FF4081"
                            radius: 8
                            textColor: "white"
                            fontWeight: Font.Normal
                            padding: 4
                        }
                    }
                }
            }
        }
        Rectangle {
            objectName: "sellListCashOnDelivery"
            visible: row.shown.cod
            width: cod.implicitWidth + 8
            height: cod.implicitHeight + 4
            radius: 4
            color: Qt.rgba(0.41, 0.94, 0.68, 0.1)
            Text {
                id: cod
                anchors.centerIn: parent
                text: "✔ " + qsTr("Payment On Delivery")
                color: Themes.ink("green", Material.theme === Material.Dark)
                font.pixelSize: 14
            }
        }
    }
    AddToCartButton {
        id: buy
        objectName: "sellListBuy"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        shop: row.shown.shop
        product: row.shown.product
        collection: row.shown.collection
        type: "button"
        showIcon: false
        radius: 16
        color: buy.down ? Qt.darker("#2196F3", 1.2) : "#2196F3"
        labelSize: 14
        labelWeight: Font.Medium
    }
}
