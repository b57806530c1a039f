import QtQuick
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The picture and the value row are made by loaders, which on this Qt
// cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// One stock in a list: its picture with the branch code, its title, the
// level in its state's colour, what came in and went out, its value and
// sales (or, in lists, a "History" button) and its assets. Those who may
// edit the stock in the shop it is shown in open the editor with a tap; the
// list that holds the tile opens the editor and the assets it asks for.
// Drawn from plain texts at fixed places, with the picture and the branch
// badge made only when there is one, so that a long list scrolls lightly.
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
    // The colours, asked of the style here only: a `Material` read in a
    // text's binding makes that text its own style object.
    readonly property color red: tile.Material.color(Material.Red)
    readonly property color green: tile.Material.color(Material.Green)
    readonly property color amber: tile.Material.color(Material.Amber)
    readonly property color blue: tile.Material.color(Material.Blue)
    readonly property color textColor: tile.Material.foreground
    // The family the style gives its controls' texts where it is installed;
    // a plain text would take the application's.
    readonly property string family: "Roboto"
    readonly property color levelColor: tile.feed.levelState === "OUT" ? tile.red
        : tile.feed.levelState === "LOW" ? tile.amber : tile.green
    readonly property real textX: DataController.showImages ? 72 : 12
    readonly property real buttonsY: tile.showHistory ? 52 : 74

    signal editAsked(stock record)
    signal assetsAsked(stock record)

    // Asked on a tap only: the shop's rights are no part of what the tile
    // shows.
    function canEdit(): bool {
        return tile.shop !== null && tile.shop.canEdit() && Helpers.can("edit", "Stock")
    }

    width: parent ? parent.width : 0
    implicitHeight: tile.buttonsY + 48

    // One handler for the tile and its two text buttons, which are plain
    // texts: a tap on one of them asks for it, elsewhere for the editor.
    function tapped(point: point) {
        const onAssets = assetsButton.contains(tile.mapToItem(assetsButton, point))
        const onHistory = historyButton.visible && historyButton.contains(tile.mapToItem(historyButton, point))
        if (onAssets) {
            tile.assetsAsked(tile.stock)
        } else if (onHistory) {
            StockController.filterStock = tile.stock
            Router.to("/histories?&shop_id=" + tile.stock.shopIdValue)
        } else if (tile.canEdit()) {
            tile.editAsked(tile.stock)
        }
    }
    TapHandler {
        onTapped: (eventPoint, button) => tile.tapped(eventPoint.position)
    }

    Item {
        id: picture
        visible: DataController.showImages
        x: 12
        y: (tile.height - 50) / 2
        width: 50
        height: 50
        Loader {
            anchors.fill: parent
            active: tile.feed.photo.length > 0
            sourceComponent: ImageWidgetNoEvent {
                url: tile.feed.photo
            }
        }
        Rectangle {
            visible: tile.feed.warehouseCode.length > 0
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            width: branch.implicitWidth + 4
            height: branch.implicitHeight + 4
            radius: 12
            color: tile.blue
            Text {
                id: branch
                anchors.centerIn: parent
                text: tile.feed.warehouseCode.length > 0 ? tile.feed.warehouseCode : " "
                color: "white"
                font.pixelSize: 10
                textFormat: Text.PlainText
                font.family: tile.family
            }
        }
    }

    Text {
        objectName: "stockTileTitle"
        x: tile.textX
        y: 8
        width: tile.width - tile.textX - 12
        text: tile.feed.title.length > 0 ? tile.feed.title : " "
        font.bold: true
        font.pixelSize: 14
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.family: tile.family
        color: tile.textColor
    }
    Text {
        id: level
        objectName: "stockTileLevel"
        x: tile.textX
        y: 30
        text: qsTr("Level:") + " " + tile.feed.level
        color: tile.levelColor
        font.pixelSize: 14
        textFormat: Text.PlainText
        font.family: tile.family
    }
    Text {
        x: level.x + level.width + 6
        y: 30
        text: qsTr("In:") + " " + tile.feed.stockIn
        color: tile.green
        font.pixelSize: 14
        textFormat: Text.PlainText
        font.family: tile.family
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 30
        text: qsTr("Out:") + " " + tile.feed.stockOut
        color: tile.red
        font.pixelSize: 14
        textFormat: Text.PlainText
        font.family: tile.family
    }
    // The value and sales, where no "History" button is offered.
    Loader {
        x: tile.textX
        y: 52
        width: tile.width - tile.textX - 12
        active: !tile.showHistory
        sourceComponent: Item {
            height: value.implicitHeight
            Text {
                id: value
                text: qsTr("Value:") + " " + tile.feed.value
                color: tile.levelColor
                font.pixelSize: 14
                textFormat: Text.PlainText
                font.family: tile.family
            }
            Text {
                anchors.right: parent.right
                text: qsTr("Sales:") + " " + tile.feed.sales
                color: tile.textColor
                font.pixelSize: 14
                textFormat: Text.PlainText
                font.family: tile.family
            }
        }
    }

    // Two text buttons: the stock's assets, its movements.
    Text {
        id: assetsButton
        objectName: "stockTileAssets"
        x: tile.textX
        y: tile.buttonsY
        height: 44
        leftPadding: 8
        rightPadding: 8
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Assets") + " " + tile.feed.assetsCount
        font.pixelSize: 14
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
        textFormat: Text.PlainText
        font.family: tile.family
        color: tile.textColor
    }
    Text {
        id: historyButton
        objectName: "stockTileHistory"
        visible: tile.showHistory
        anchors.right: parent.right
        anchors.rightMargin: 4
        y: tile.buttonsY
        height: 44
        leftPadding: 8
        rightPadding: 8
        verticalAlignment: Text.AlignVCenter
        text: qsTr("History")
        font.pixelSize: 14
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
        textFormat: Text.PlainText
        font.family: tile.family
        color: tile.textColor
    }
}
