import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// One figure of a dashboard's cards: { name, caption, text } and
// optionally { selected }, which marks it.
Pane {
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
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: String(figure.modelData.caption)
            color: "grey"
            // A long caption (a French one in a desktop's side panel) shrinks
            // a little to read whole; cut only past that.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
            elide: Text.ElideRight
        }
        Label {
            textFormat: Text.PlainText
            objectName: "figure"
            Layout.fillWidth: true
            text: String(figure.modelData.text)
            font.bold: true
            font.pixelSize: 18
            elide: Text.ElideRight
        }
    }
}
