pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Quorvel.Widgets

// The cells of the customers' and the suppliers' tables that draw more than
// a text: the actions cell (the row menu's button, then the kind's action
// button, given as `action`), the link cells (underlined, a tap says which
// row) and the status cell (its text in bold, in the status colour).
QtObject {
    id: cells

    // The action button of a row: a component with a `row` property.
    property Component action: null

    signal menuAsked(int row)
    signal linkTapped(int row)

    readonly property Component actCell: Component {
        TableCell {
            id: act
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 2
                spacing: 4
                ToolButton {
                    objectName: "rowMenuButton_" + act.row
                    implicitWidth: 36
                    text: "\u22EE"
                    Accessible.name: qsTr("More")
                    font.pixelSize: 18
                    onClicked: cells.menuAsked(act.row)
                }
                BoundLoader {
                    Layout.fillWidth: true
                    sourceComponent: cells.action
                    onLoaded: item.row = Qt.binding(() => act.row)
                }
            }
        }
    }
    readonly property Component linkCell: Component {
        TableCell {
            id: link
            Label {
                textFormat: Text.PlainText
                objectName: "rowLink_" + link.row + "_" + link.key
                anchors.fill: parent
                anchors.leftMargin: 8
                verticalAlignment: Text.AlignVCenter
                text: link.display
                color: Themes.look(Material.theme === Material.Dark).primaryText
                font.underline: true
                TapHandler {
                    onTapped: cells.linkTapped(link.row)
                }
            }
        }
    }
    readonly property Component statusCell: Component {
        TableCell {
            id: status
            Label {
                textFormat: Text.PlainText
                objectName: "rowStatus_" + status.row
                anchors.fill: parent
                anchors.leftMargin: 8
                verticalAlignment: Text.AlignVCenter
                text: status.display
                color: status.value ? Themes.ink(status.value.color, Material.theme === Material.Dark) : Material.foreground
                font.bold: true
            }
        }
    }
}
