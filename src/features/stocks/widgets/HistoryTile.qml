import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One stock movement: the stock's picture with the branch code, its title,
// the quantity moved with the levels before and after, the date, and its
// direction: a transfer mark (red out, green in) or an arrow (green down
// for goods in, red up for goods out). The picture opens the stocked item.
ItemDelegate {
    id: tile
    objectName: "historyTile_" + tile.movement.id

    property history movement
    // Taken once: a later change of the switch leaves the tile as it is.
    readonly property bool noPicture: !tile.pictures
    property bool pictures: true

    function decimal(value: real): string {
        return Number.isInteger(value) ? value.toFixed(1) : String(value)
    }

    Component.onCompleted: tile.pictures = DataController.showImages
    width: parent ? parent.width : 0
    hoverEnabled: false
    down: false

    contentItem: RowLayout {
        spacing: 10
        Item {
            visible: !tile.noPicture
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
            ImageWidget {
                objectName: "historyTilePicture"
                anchors.fill: parent
                url: tile.movement.stockRecord().getPhoto()
                name: qsTr("Show @name").replace("@name", tile.movement.stockRecord().getTitle())
                // The stocked item; a tap elsewhere on the tile does nothing.
                onTapped: ListingClicks.stockClick(tile, tile.movement.stockRecord())
            }
            Label {
                textFormat: Text.PlainText
                objectName: "historyTileBranch"
                visible: tile.movement.warehouseCode.length > 0
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: tile.movement.warehouseCode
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
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: tile.movement.stockRecord().getTitle()
                font.bold: true
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    objectName: "historyTileQuantity"
                    text: qsTr("Qty:") + " " + tile.decimal(tile.movement.quantity)
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("Prev:") + " " + tile.decimal(tile.movement.previousLevel)
                }
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    textFormat: Text.PlainText
                    text: qsTr("New:") + " " + tile.decimal(tile.movement.currentLevel)
                }
            }
            Label {
                textFormat: Text.PlainText
                text: Helpers.formatDateToLocale(tile.movement.updatedDate(), LanguageService.language)
                font.pixelSize: 12
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "historyTileMark"
            text: tile.movement.transfer ? "\u21C4" : (tile.movement.type === "IN" ? "\u2193" : "\u2191")
            transform: Scale {
                origin.x: 11
                xScale: tile.movement.transfer && tile.movement.type === "IN" ? -1 : 1
            }
            // Red for goods that left, transfers included; green otherwise.
            color: tile.movement.type !== "IN" ? Themes.look(tile.Material.theme === Material.Dark).danger
                                               : Themes.look(tile.Material.theme === Material.Dark).success
            font.pixelSize: 22
        }
    }
}
