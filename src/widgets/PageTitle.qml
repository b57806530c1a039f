import QtQuick
import Quorvel
import QtQuick.Controls

// A page's title block: the title with a small subtitle above it.
Column {
    property string title: ""
    property string subtitle: ""
    property real fontSize: 12
    spacing: 2

    Label {
        text: parent.subtitle
        font.pixelSize: parent.fontSize
        font.bold: true
        color: Themes.primary
        visible: text.length > 0
    }
    Label {
        width: parent.width
        text: parent.title
        font.pixelSize: parent.fontSize + 6
        font.bold: true
        wrapMode: Text.WordWrap
    }
}
