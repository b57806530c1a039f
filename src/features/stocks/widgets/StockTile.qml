pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Widgets

// One stock in a list: its picture with the branch code, its title, the
// level in its state's colour, what came in and went out, what is left of
// its supply lines, its value and sales (or, in lists, a "History" button)
// and its assets. The picture opens the stocked item and the supply lines
// their sheet; elsewhere, those who may edit the stock in the shop it is
// shown in open the editor with a tap; the list that holds the tile opens
// the editor and the assets it asks for.
// Its texts are one painted picture over the stock's photo, made only when
// there is one, so that a long list scrolls lightly.
Item {
    id: tile
    objectName: "stockTile_" + tile.feed.id

    property stock stock
    property bool showHistory: true
    property var shop: null
    // Read out of the stock once each time the cell gets another stock.
    readonly property StockTileFeed feed: StockTileFeed {
        stock: tile.stock
    }
    // The colours, asked of the style here only.
    readonly property color red: tile.Material.color(Material.Red)
    readonly property color green: tile.Material.color(Material.Green)
    readonly property color amber: tile.Material.color(Material.Amber)
    readonly property color blue: tile.Material.color(Material.Blue)
    readonly property color textColor: tile.Material.foreground
    // The family the style gives its controls' texts where it is installed;
    // a plain text would take the application's.
    readonly property string family: "Roboto"
    readonly property real textX: DataController.showImages ? 72 : 12

    signal editAsked(stock record)
    signal assetsAsked(stock record)

    // Asked on a tap only: the shop's rights are no part of what the tile
    // shows.
    function canEdit(): bool {
        return tile.shop !== null && tile.shop.canEdit() && Helpers.can("edit", "Stock")
    }

    width: parent ? parent.width : 0
    implicitHeight: face.buttonsY + 48

    // One handler for the tile and its two text buttons, which are painted
    // texts: a tap on one of them asks for it, elsewhere for the editor.
    function tapped(point: point) {
        const onPicture = picture.visible && picture.contains(tile.mapToItem(picture, point))
        const onLines = linesRow.visible && linesRow.contains(tile.mapToItem(linesRow, point))
        const onAssets = assetsButton.contains(tile.mapToItem(assetsButton, point))
        const onHistory = historyButton.visible && historyButton.contains(tile.mapToItem(historyButton, point))
        if (onPicture) {
            ListingClicks.stockClick(tile, tile.stock)
        } else if (onLines) {
            linesSheet.active = true
        } else if (onAssets) {
            tile.assetsAsked(tile.stock)
        } else if (onHistory) {
            StockController.filterStock = tile.stock
            Router.to("/histories?&shop_id=" + tile.stock.shopIdValue)
        } else if (tile.canEdit()) {
            tile.editAsked(tile.stock)
        }
    }
    // Painted, not drawn as texts: read as the product and its level.
    Accessible.role: Accessible.Button
    Accessible.name: tile.feed.title + ", " + tile.feed.level
    TapHandler {
        onTapped: (eventPoint, button) => tile.tapped(eventPoint.position)
    }

    Item {
        id: picture
        objectName: "stockTilePicture"
        visible: DataController.showImages
        x: 12
        y: (tile.height - 50) / 2
        width: 50
        height: 50
        BoundLoader {
            anchors.fill: parent
            active: tile.feed.photo.length > 0
            sourceComponent: ImageWidgetNoEvent {
                url: tile.feed.photo
            }
        }
    }

    // Every text, and the branch badge over the picture, in one painted
    // picture.
    StockTileFace {
        id: face
        objectName: "stockTileFace"
        anchors.fill: parent
        feed: tile.feed
        showPicture: DataController.showImages
        textX: tile.textX
        fontFamily: tile.family
        levelLabel: qsTr("Level:")
        inLabel: qsTr("In:")
        outLabel: qsTr("Out:")
        valueLabel: qsTr("Value:")
        salesLabel: qsTr("Sales:")
        linesLabel: qsTr("Exp:")
        assetsLabel: qsTr("Assets")
        historyText: tile.showHistory ? qsTr("History") : ""
        textColor: tile.textColor
        outOfStockColor: tile.red
        lowColor: tile.amber
        inStockColor: tile.green
        badgeColor: tile.blue
    }

    // The supply lines' row: a blinking alarm before the painted count.
    Item {
        id: linesRow
        objectName: "stockTileLines"
        visible: tile.feed.hasLines
        x: tile.textX
        y: face.linesY
        width: tile.width - tile.textX - 12
        height: 22
        BoundLoader {
            y: (parent.height - 14) / 2
            active: linesRow.visible
            sourceComponent: Icon {
                id: alarm
                name: "alarm"
                color: tile.red
                size: 14
                Timer {
                    interval: 200
                    repeat: true
                    running: true
                    onTriggered: alarm.opacity = alarm.opacity > 0 ? 0 : 1
                }
            }
        }
    }
    BoundLoader {
        id: linesSheet
        active: false
        sourceComponent: BottomSheet {
            id: sheet
            objectName: "stockLinesSheet"
            showTop: false
            initialChildSize: 0.9
            Component.onCompleted: sheet.open()
            onClosed: linesSheet.active = false
            content: Component {
                ColumnLayout {
                    spacing: 0
                    Label {
                        Layout.margins: 16
                        text: qsTr("Expiring/Expired products")
                        font.pixelSize: 18
                        font.bold: true
                    }
                    MenuSeparator {
                        Layout.fillWidth: true
                    }
                    ListView {
                        Layout.fillWidth: true
                        Layout.preferredHeight: sheet.screenHeight * 0.8
                        clip: true
                        model: tile.feed.expiringLines()
                        delegate: ItemDelegate {
                            id: line
                            required property var modelData
                            required property int index
                            objectName: "stockLine_" + line.index
                            width: ListView.view.width
                            contentItem: RowLayout {
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 2
                                    Label {
                                        textFormat: Text.PlainText
                                        Layout.fillWidth: true
                                        text: line.modelData.title
                                        elide: Text.ElideRight
                                    }
                                    Label {
                                        textFormat: Text.PlainText
                                        text: qsTr("Exp:") + " " + line.modelData.expiry
                                        color: line.modelData.color.length > 0 ? line.modelData.color : tile.textColor
                                    }
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "stockLineLeft_" + line.index
                                    text: String(line.modelData.left)
                                }
                            }
                            Rectangle {
                                anchors.bottom: parent.bottom
                                width: parent.width
                                height: 1
                                color: "#1F000000"
                            }
                        }
                    }
                }
            }
        }
    }

    // Where the two text buttons are painted: the stock's assets, its
    // movements.
    Item {
        id: assetsButton
        objectName: "stockTileAssets"
        x: tile.textX
        y: face.buttonsY
        width: face.assetsWidth
        height: 44
    }
    Item {
        id: historyButton
        objectName: "stockTileHistory"
        visible: tile.showHistory
        x: tile.width - 4 - face.historyWidth
        y: face.buttonsY
        width: face.historyWidth
        height: 44
    }
}
