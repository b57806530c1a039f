pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The menu of a workflow table's row: the entries its record allows (each
// with action, text, icon and the accents of its icon and text), made when
// it opens; a choice says chosen.
Menu {
    id: rowMenu

    property int row: -1
    property var entries: []

    signal chosen(int row, var entry)

    function openFor(row: int, entries: var) {
        rowMenu.row = row
        rowMenu.entries = entries
        rowMenu.popup()
    }

    Repeater {
        model: rowMenu.entries
        delegate: MenuItem {
            id: entry
            required property var modelData
            objectName: "rowAction_" + entry.modelData.action
            text: String(entry.modelData.text)
            contentItem: RowLayout {
                spacing: 12
                Label {
                    textFormat: Text.PlainText
                    Layout.preferredWidth: 22
                    text: String(entry.modelData.icon)
                    color: entry.modelData.accentIcon ? Material.color(Material.Red, Material.ShadeA200)
                                                      : Material.foreground
                    font.pixelSize: 16
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: entry.text
                    color: entry.modelData.accentText ? Material.color(Material.Red, Material.ShadeA200)
                                                      : Material.foreground
                }
            }
            onTriggered: rowMenu.chosen(rowMenu.row, entry.modelData)
        }
    }
}
