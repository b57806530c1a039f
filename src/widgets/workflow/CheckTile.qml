import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// A tile of a form's settings: its title over the value, or over the
// prompt while there is none; a green check once the value is set, an
// amber sign before.
ItemDelegate {
    id: tile
    Accessible.name: tile.title

    property string title: ""
    property string value: ""
    property string prompt: ""

    Layout.fillWidth: true
    contentItem: RowLayout {
        ColumnLayout {
            Layout.fillWidth: true
            Label {
                textFormat: Text.PlainText
                text: tile.title
                font.bold: true
            }
            Label {
                textFormat: Text.PlainText
                objectName: "checkTileText"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: tile.value !== "" ? tile.value : tile.prompt
            }
        }
        Label {
            textFormat: Text.PlainText
            text: tile.value !== "" ? "\u2714" : "\u26A0"
            // Read on the page: the usual green and amber read at 2.7:1 and
            // 1.6:1 on the light one.
            color: Themes.ink(tile.value !== "" ? Material.color(Material.Green) : Material.color(Material.Amber),
                              Material.theme === Material.Dark)
        }
    }
}
