import QtQuick
import QtQuick.Controls
import Quorvel.Sells
import Quorvel.Tiles

// The delegates are made by a repeater, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// "Display style:" and the grid, list, list-tile and swipe buttons of the
// listing controller: the current style in the usual colour, the others
// grey. A press changes every listing list at once.
Row {
    id: styles
    objectName: "displayStyles"
    spacing: 2

    readonly property var glyphs: ({ "grid": "▦", "list": "☰", "list-tile": "≣", "swipe": "⇕" })

    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Display style:")
    }
    Repeater {
        model: SellController.viewStyle.length >= 0 ? SellController.displayStyles() : []
        ToolButton {
            required property displayStyle modelData
            objectName: "displayStyle_" + modelData.style
            text: styles.glyphs[modelData.style]
            font.pixelSize: modelData.size * 0.7
            palette.buttonText: modelData.current ? "black" : "#707070"
            checked: modelData.current
            onClicked: SellController.chooseStyle(modelData.style)
        }
    }
}
