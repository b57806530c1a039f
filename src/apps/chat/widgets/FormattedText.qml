import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Widgets

// The words of a text message: one emoji alone shows large; any other
// text shows its first link's preview and its links.
ColumnLayout {
    id: formatted
    property string content: ""
    readonly property bool single: ChatViews.isSingleEmoji(content)
    spacing: 4

    Label {
        objectName: "singleEmoji"
        visible: formatted.single
        text: formatted.content
        font.pixelSize: 30
    }
    LinkWidget {
        Layout.fillWidth: true
        visible: !formatted.single
        text: formatted.single ? "" : formatted.content
    }
    LinkifyWidget {
        Layout.fillWidth: true
        visible: !formatted.single
        content: formatted.content
    }
}
