pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// The gift form's notice: a pale orange box with what it says and, under
// it, the request's own words.
Rectangle {
    id: notice

    property string text
    property string info

    height: column.implicitHeight + 24
    radius: 12
    color: Qt.rgba(1, 0.65, 0, 0.2)
    Column {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 6
        Label {
            textFormat: Text.PlainText
            width: parent.width
            wrapMode: Text.Wrap
            text: notice.text
        }
        Label {
            textFormat: Text.PlainText
            visible: notice.info !== ""
            width: parent.width
            wrapMode: Text.Wrap
            text: notice.info
            font.weight: Font.DemiBold
        }
    }
}
