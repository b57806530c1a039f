import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// One folding panel of the order card: a title row with a trailing text,
// and the content below it while open.
ColumnLayout {
    id: panel

    property string title: ""
    property string trailing: ""
    property bool open: false
    default property alias content: body.data

    spacing: 0

    ItemDelegate {
        objectName: panel.objectName + "Head"
        // Read, not drawn: the content item draws the title.
        text: panel.title
        Layout.fillWidth: true
        onClicked: panel.open = !panel.open
        contentItem: RowLayout {
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: panel.title
                font.weight: Font.Medium
            }
            Label {
                textFormat: Text.PlainText
                visible: panel.trailing.length > 0
                text: panel.trailing
                font.bold: true
            }
            Label {
                textFormat: Text.PlainText
                text: panel.open ? "\u25B4" : "\u25BE"
            }
        }
    }
    ColumnLayout {
        id: body
        visible: panel.open
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        spacing: 4
    }
}
