import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The first cell of a workflow table's row: the row menu's button, then
// the cell's text (the number of lines), which opens the lines.
TableCell {
    id: act

    signal menuAsked(int row)
    signal countTapped(int row)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 2
        spacing: 0
        ToolButton {
            objectName: "rowMenuButton_" + act.row
            implicitWidth: 36
            text: "\u22EE"
            font.pixelSize: 18
            onClicked: act.menuAsked(act.row)
        }
        Label {
            objectName: "rowProducts_" + act.row
            Layout.fillWidth: true
            text: act.display
            color: Themes.primary
            font.underline: true
            TapHandler {
                onTapped: act.countTapped(act.row)
            }
        }
    }
}
