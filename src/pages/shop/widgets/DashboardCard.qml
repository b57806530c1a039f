import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// One figure of the shop's dashboard: the icon and the caption on one line,
// the value under them, on a rounded card; a press opens what it counts.
ItemDelegate {
    id: card

    required property var entry
    readonly property bool dark: Material.theme === Material.Dark

    objectName: "card_" + String(card.entry.key)
    implicitHeight: 76
    implicitWidth: 150
    padding: 10

    background: Rectangle {
        radius: 10
        color: card.dark ? "#2b2b2b" : "#ffffff"
        border.color: card.dark ? "#3a3a3a" : "#e2e2e2"
    }

    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            spacing: 6
            Label {
                text: String(card.entry.icon)
                font.pixelSize: 16
            }
            Label {
                Layout.fillWidth: true
                text: String(card.entry.caption)
                elide: Text.ElideRight
                font.pixelSize: 13
                opacity: 0.8
            }
        }
        Label {
            objectName: "cardValue"
            Layout.fillWidth: true
            text: String(card.entry.value) || " "
            elide: Text.ElideRight
            font.pixelSize: 18
            font.bold: true
        }
    }
}
