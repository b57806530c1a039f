import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Quorvel.Widgets

// The first cell of a workflow table's row: the row menu's button, then
// the cell's text (the number of lines), which opens the lines.
TableCell {
    id: act

    // The names of the button and the text, told apart where a row has
    // two such cells; a menu that would offer nothing is not shown.
    property string menuName: "rowMenuButton_"
    property string countName: "rowProducts_"
    property bool menuShown: true

    signal menuAsked(int row)
    signal countTapped(int row)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 2
        spacing: 0
        ToolButton {
            objectName: act.menuName + act.row
            visible: act.menuShown
            implicitWidth: 36
            text: "\u22EE"
            Accessible.name: qsTr("More")
            font.pixelSize: 18
            onClicked: act.menuAsked(act.row)
        }
        Label {
            textFormat: Text.PlainText
            objectName: act.countName + act.row
            Layout.fillWidth: true
            text: act.display
            color: Themes.look(Material.theme === Material.Dark).primaryText
            font.underline: true
            TapHandler {
                onTapped: act.countTapped(act.row)
            }
        }
    }
}
