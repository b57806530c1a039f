import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// One stock in a list: its picture with the branch code, its title, the
// level in its state's colour, what came in and went out, its value and
// sales (or, in lists, a "History" button) and its assets. Those who may
// edit the stock in the shop it is shown in open the editor with a tap; the
// list that holds the tile opens the editor and the assets it asks for.
ItemDelegate {
    id: tile
    objectName: "stockTile_" + tile.stock.id

    property stock stock
    property bool showHistory: true
    property var shop: null
    readonly property bool canEdit: tile.shop !== null && tile.shop.canEdit() && Helpers.can("edit", "Stock")
    readonly property color levelColor: tile.stock.level <= 0 ? Material.color(Material.Red)
        : tile.stock.level < tile.stock.alertLevel ? Material.color(Material.Amber) : Material.color(Material.Green)

    signal editAsked(stock record)
    signal assetsAsked(stock record)

    width: parent ? parent.width : 0
    enabled: true
    onClicked: {
        if (tile.canEdit)
            tile.editAsked(tile.stock)
    }

    contentItem: RowLayout {
        spacing: 10
        Item {
            visible: DataController.showImages
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            ImageWidget {
                anchors.fill: parent
                url: tile.stock.getPhoto()
            }
            Label {
                visible: tile.stock.warehouseCode.length > 0
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: tile.stock.warehouseCode
                color: "white"
                font.pixelSize: 10
                padding: 2
                background: Rectangle {
                    radius: 12
                    color: Material.color(Material.Blue)
                }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "stockTileTitle"
                Layout.fillWidth: true
                text: tile.stock.getTitle()
                font.bold: true
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "stockTileLevel"
                    text: qsTr("Level:") + " " + tile.stock.level
                    color: tile.levelColor
                    font.pixelSize: 14
                }
                Label {
                    text: qsTr("In:") + " " + tile.stock.stockIn
                    color: Material.color(Material.Green)
                    font.pixelSize: 14
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTr("Out:") + " " + tile.stock.stockOut
                    color: Material.color(Material.Red)
                    font.pixelSize: 14
                }
            }
            RowLayout {
                visible: !tile.showHistory
                Layout.fillWidth: true
                Label {
                    text: qsTr("Value:") + " " + Helpers.formatPrice(tile.stock.getCurrency(), tile.stock.stockValue)
                    color: tile.levelColor
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    text: qsTr("Sales:") + " " + Helpers.formatPrice(tile.stock.getCurrency(), tile.stock.sales)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "stockTileAssets"
                    flat: true
                    text: qsTr("Assets") + " " + tile.stock.assetsCount
                    onClicked: tile.assetsAsked(tile.stock)
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "stockTileHistory"
                    visible: tile.showHistory
                    flat: true
                    text: qsTr("History")
                    onClicked: {
                        StockController.filterStock = tile.stock
                        Router.to("/histories?&shop_id=" + tile.stock.shopIdValue)
                    }
                }
            }
        }
    }
}
