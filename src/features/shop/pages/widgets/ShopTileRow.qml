import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// A row that opens something: an optional icon, a title, a subtitle cut at
// `subtitleLines`, and a blue forward arrow.
RowLayout {
    id: row

    property string title: ""
    property string subtitle: ""
    property string iconName: ""
    property int subtitleLines: 1

    spacing: 12

    Icon {
        visible: row.iconName !== ""
        name: row.iconName
        size: 40
        color: row.Material.foreground
    }
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 2
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            text: row.title
            font.pixelSize: 16
            elide: Text.ElideRight
        }
        Label {
            textFormat: Text.PlainText
            objectName: "tileSubtitle"
            Layout.fillWidth: true
            text: row.subtitle === "" ? " " : row.subtitle
            color: row.Material.secondaryTextColor
            wrapMode: Text.Wrap
            maximumLineCount: row.subtitleLines
            elide: Text.ElideRight
        }
    }
    Icon {
        name: "forward"
        color: Themes.primary
    }
}
