import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// A small captioned figure: an optional symbol, the caption, the value in
// blue; a linked card takes taps (its `clicked`).
ItemDelegate {
    id: card
    Accessible.name: card.caption

    property string caption: ""
    property string value: ""
    property string symbol: ""
    property color backgroundColor: Material.theme === Material.Dark ? Qt.rgba(0, 0, 0, 0.38) : "white"
    property bool linked: false

    enabled: card.linked
    padding: 10
    background: Rectangle {
        radius: 10
        color: card.backgroundColor
        border.color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
    }
    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            spacing: 4
            Label {
                textFormat: Text.PlainText
                visible: card.symbol.length > 0
                text: card.symbol
                font.pixelSize: 16
                color: Material.color(Material.Blue)
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.caption
                font.pixelSize: 12
                font.weight: Font.Light
                elide: Text.ElideRight
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: card.objectName + "Value"
            text: card.value
            color: Material.color(Material.Blue)
            font.pixelSize: 12
            font.weight: Font.DemiBold
        }
    }
}
