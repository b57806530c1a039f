import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A slightly raised blue chip with a white label.
Pane {
    property alias text: label.text
    padding: 6
    leftPadding: 12
    rightPadding: 12
    Material.elevation: 1
    background: Rectangle {
        color: Themes.primary
        radius: height / 2
    }
    Label {
        textFormat: Text.PlainText
        id: label
        color: "white"
    }
}
