import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Quorvel.Widgets

// One line of a checkout block: a title, a subtitle and a mark (a green
// check when the value is set, an amber warning when not); a tap asks for
// its editor.
ItemDelegate {
    id: line

    property string title: ""
    property string subtitle: ""
    property bool done: false

    width: parent ? parent.width : 300
    // Its own face replaces the delegate's text: a screen reader reads the
    // title, then what is chosen.
    Accessible.name: line.title
    Accessible.description: line.subtitle
    contentItem: RowLayout {
        spacing: 8
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: line.title
                font.weight: Font.Medium
                elide: Text.ElideRight
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: line.subtitle === "" ? " " : line.subtitle
                opacity: 0.7
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
        Label {
            textFormat: Text.PlainText
            objectName: "lineMark"
            text: line.done ? "\u2714" : "\u26A0"
            color: Themes.ink(line.done ? "green" : "#FFA000", Material.theme === Material.Dark)
            font.pixelSize: 18
        }
    }
}
