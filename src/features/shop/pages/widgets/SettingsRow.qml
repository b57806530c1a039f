import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// One row of the shop's settings: a leading glyph or icon, the title, a
// subtitle of at most `lines` lines and, with `arrow`, a blue forward arrow.
// Texts are shown as typed, never as markup.
ItemDelegate {
    id: row
    Accessible.name: row.title

    property string glyph: ""
    property color glyphColor: "#607d8b"
    // A drawn icon in place of the glyph, `iconSize` wide.
    property string iconName: ""
    property real iconSize: 24
    property string title: ""
    property string subtitle: ""
    property int lines: 2
    property bool arrow: true

    contentItem: RowLayout {
        spacing: 12
        Icon {
            objectName: "settingsRowIcon"
            visible: row.iconName.length > 0
            name: row.iconName
            color: row.glyphColor
            size: row.iconSize
        }
        Label {
            textFormat: Text.PlainText
            visible: row.glyph.length > 0
            text: row.glyph || " "
            color: row.glyphColor
            font.pixelSize: 24
            Layout.preferredWidth: 32
            horizontalAlignment: Text.AlignHCenter
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: row.title || " "
                textFormat: Text.PlainText
                font.bold: true
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                text: row.subtitle || " "
                textFormat: Text.PlainText
                opacity: 0.7
                wrapMode: Text.Wrap
                maximumLineCount: row.lines
                elide: Text.ElideRight
            }
        }
        Label {
            visible: row.arrow
            text: "›"
            color: "#1e88e5"
            font.pixelSize: 24
        }
    }
}
