pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Sells
import Quorvel.Tiles

// "Display style:" and the style buttons of a controller (the listing
// controller's grid, list, list-tile and swipe; the feed's grid and swipe):
// the current style in the usual colour, the others grey. A press changes
// every list of that controller at once.
Row {
    id: styles
    objectName: "displayStyles"
    spacing: 2

    // What offers the buttons and takes the choice: `viewStyle`,
    // `displayStyles()` and `chooseStyle(style)`.
    property var controller: SellController

    readonly property var glyphs: ({ "grid": "▦", "list": "☰", "list-tile": "≣", "swipe": "⇕" })
    // What a screen reader says of each: the glyph alone says nothing.
    readonly property var names: ({ "grid": qsTr("Grid view"), "list": qsTr("List view"),
        "list-tile": qsTr("List tiles"), "swipe": qsTr("Swipe view") })

    Label {
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("Display style:")
    }
    Repeater {
        model: styles.controller.viewStyle.length >= 0 ? styles.controller.displayStyles() : []
        ToolButton {
            required property displayStyle modelData
            objectName: "displayStyle_" + modelData.style
            text: styles.glyphs[modelData.style]
            Accessible.name: styles.names[modelData.style]
            font.pixelSize: modelData.size * 0.7
            palette.buttonText: modelData.current ? "black" : "#707070"
            checked: modelData.current
            onClicked: styles.controller.chooseStyle(modelData.style)
        }
    }
}
