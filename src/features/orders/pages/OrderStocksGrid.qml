pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets
import Quorvel.Orders

// The order form's grid of the shop's stock: the hub's stock of the order's
// shop in the chosen branches first, then pages from the server (or the
// local store offline). Typing narrows what is held; a tap on a tile adds
// the stock to the current order, with its sound.
Item {
    id: stocksContainer
    objectName: "orderStocksGrid"

    required property OrderFormModel form
    // The height the caller gives the grid, search box and footer included.
    property real gridHeight: 600

    readonly property alias model: stocks
    readonly property alias grid: selectGrid

    implicitWidth: 390
    implicitHeight: gridHeight

    OrderStocksModel {
        id: stocks
        form: stocksContainer.form
    }

    // The stock the preview sheet shows.
    property var previewed: null
    function preview(record) {
        stocksContainer.previewed = record
        previewSheet.open()
    }

    // One preview for every tile: the photo across the width, the title, code
    // and SKU, and the item's details.
    BottomSheet {
        id: previewSheet
        objectName: "stockPreviewSheet"
        showTop: false
        initialChildSize: 0.7
        content: Component {
            BoundLoader {
                width: parent ? parent.width : 0
                active: previewSheet.visible && stocksContainer.previewed !== null
                sourceComponent: Item {
                    id: previewBox
                    objectName: "stockPreview"
                    readonly property stock record: stocksContainer.previewed
                    implicitHeight: stocksContainer.Window.height * 0.45

                    Image {
                        id: photo
                        anchors.fill: parent
                        fillMode: Image.PreserveAspectFit
                        source: previewBox.record.getPhoto()
                        visible: status === Image.Ready
                    }
                    Icon {
                        anchors.centerIn: parent
                        visible: !photo.visible
                        name: "image"
                        size: 40
                        color: "grey"
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        width: Math.max(0, parent.width - 100)
                        implicitHeight: previewTexts.implicitHeight + 8
                        color: Qt.rgba(0, 0, 0, 0.54)
                        ColumnLayout {
                            id: previewTexts
                            x: 4
                            y: 4
                            width: parent.width - 8
                            spacing: 2
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: previewBox.record.getTitle()
                                color: "white"
                                font.pixelSize: 14
                                wrapMode: Text.Wrap
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: qsTr("Code: ") + previewBox.record.code
                                color: "white"
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: qsTr("SKU: ") + previewBox.record.sku
                                color: "white"
                            }
                        }
                    }
                    ToolButton {
                        objectName: "stockDetails"
                        Accessible.name: qsTr("Details")
                        anchors.right: parent.right
                        anchors.top: parent.top
                        onClicked: stocks.openDetails(this, previewBox.record)
                        contentItem: Icon {
                            name: "eye"
                            size: 24
                            color: "white"
                        }
                    }
                }
            }
        }
    }

    SelectGridsWidget {
        id: selectGrid
        width: parent.width
        kind: "stock"
        filter: stocks.filter
        items: stocks.firstItems
        selectedItems: stocks.selectedItems
        query: stocks.query
        pageSource: stocks.pageSource
        searchLabel: qsTr("Search...")
        listHeight: Math.max(160, stocksContainer.gridHeight - 110)
        itemBuilder: stockTile
        onDecoded: rows => stocks.keep(rows)
    }

    // One stock of one branch: picture, code, level and price.
    Component {
        id: stockTile
        Item {
            id: buildStock
            objectName: "stockTile_" + record.code
            required property stock record
            required property int index
            property bool selected: false
            readonly property orderStockFigures figures: stocks.tileOf(record)
            // The ids come as a QVariantList, a JS array at run time whose indexOf the
            // linter does not know.
            readonly property bool onOrder: stocks.orderStockIds.indexOf(figures.id) >= 0 // qmllint disable type
            readonly property real originalPrice: record.getOriginalPrice()
            readonly property real price: record.getPrice()

            implicitHeight: tileColumn.implicitHeight + 8

            Rectangle {
                objectName: "stockTint"
                anchors.fill: parent
                anchors.margins: 2
                radius: 5
                visible: buildStock.onOrder
                color: Qt.rgba(0.53, 0.81, 0.98, 0.3)
            }
            MouseArea {
                objectName: "stockTap"
                anchors.fill: parent
                onClicked: stocks.tap(buildStock.record)
            }

            ColumnLayout {
                id: tileColumn
                x: 4
                y: 4
                width: parent.width - 8
                spacing: 0

                Item {
                    Layout.fillWidth: true
                    implicitHeight: 90

                    ImageWidgetNoEvent {
                        anchors.fill: parent
                        url: buildStock.record.getThumbnail()
                        loadImage: DataController.showImages
                        borderRadius: 5
                        errorWidget: Component { NotFoundWidget {} }
                    }
                    LabelBadge {
                        objectName: "stockBranch"
                        visible: buildStock.record.warehouseCode !== ""
                        anchors.left: parent.left
                        anchors.top: parent.top
                        color: Material.color(Material.Blue)
                        radius: 12
                        text: buildStock.record.warehouseCode
                    }
                    Rectangle {
                        objectName: "stockPreviewButton"
                        anchors.right: parent.right
                        anchors.top: parent.top
                        width: 35
                        height: 35
                        color: Qt.rgba(0, 0, 0, 0.54)
                        Icon {
                            anchors.centerIn: parent
                            name: "eye"
                            size: 20
                            color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: stocksContainer.preview(buildStock.record)
                        }
                    }
                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        implicitHeight: bandColumn.implicitHeight + 4
                        color: Qt.rgba(0, 0, 0, 0.45)
                        ColumnLayout {
                            id: bandColumn
                            anchors.centerIn: parent
                            width: parent.width - 4
                            spacing: 0
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: buildStock.record.getTitleReverse()
                                color: "white"
                                font.pixelSize: 10
                                maximumLineCount: 3
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter
                            }
                            Text {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                visible: buildStock.record.sku !== ""
                                text: buildStock.record.sku
                                color: "white"
                                font.pixelSize: 10
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignHCenter
                            }
                        }
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "stockCode"
                    Layout.fillWidth: true
                    text: buildStock.record.code
                    font.pixelSize: 12
                    elide: Text.ElideRight
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "stockLevel"
                    Layout.fillWidth: true
                    text: String(buildStock.figures.level)
                    font.pixelSize: 12
                    color: buildStock.figures.levelColor
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 5
                    Label {
                        textFormat: Text.PlainText
                        objectName: "stockPrice"
                        text: Helpers.formatPrice("F", buildStock.price)
                        font.pixelSize: 12
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "stockOriginalPrice"
                        visible: buildStock.originalPrice > buildStock.price
                        text: Helpers.formatPrice("F", buildStock.originalPrice)
                        font.pixelSize: 12
                        font.strikeout: true
                        color: "red"
                    }
                }
            }
        }
    }
}
