import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// Switches between the light and the dark look; the icon shows the look on screen.
ToolButton {
    id: button
    objectName: "themeButton"
    Accessible.name: qsTr("Switch theme")
    readonly property bool darkOnScreen: Material.theme === Material.Dark
    contentItem: Icon {
        name: button.darkOnScreen ? "halfCircleFilled" : "halfCircle"
        color: Themes.primary
        size: 24
    }
    onClicked: Shell.switchTheme()
}
