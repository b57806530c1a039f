import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The cards are made by a view, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

// A dashboard's figures as cards sharing the width, `columns` a row: each
// figure is { name, caption, text } and optionally { value, selected }; a
// tap on a card with a value tells which (tapped).
GridLayout {
    id: grid

    property var figures: []
    property bool tappable: false

    signal tapped(int value)

    columns: 2
    rowSpacing: 12
    columnSpacing: 12

    Repeater {
        model: grid.figures
        delegate: Pane {
            id: figure
            required property var modelData
            objectName: String(figure.modelData.name)
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Material.elevation: 1
            padding: 12
            background: Rectangle {
                radius: 4
                color: figure.modelData.selected === true ? Qt.rgba(0.13, 0.59, 0.95, 0.2) : figure.Material.backgroundColor
                border.color: "#22000000"
            }
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 6
                Label {
                    Layout.fillWidth: true
                    text: String(figure.modelData.caption)
                    color: "grey"
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "figure"
                    Layout.fillWidth: true
                    text: String(figure.modelData.text)
                    font.bold: true
                    font.pixelSize: 18
                    elide: Text.ElideRight
                }
            }
            TapHandler {
                enabled: grid.tappable
                onTapped: grid.tapped(Number(figure.modelData.value))
            }
        }
    }
}
