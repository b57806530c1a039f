pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat

// A text message's content: its option rows when it has options, else its
// formatted words; at most `maxWidth` wide.
Item {
    id: textMessage
    objectName: "textMessage"

    required property message record
    property real maxWidth: 300

    implicitWidth: Math.min(maxWidth, record.hasTextOptions ? maxWidth : words.implicitWidth)
    implicitHeight: record.hasTextOptions ? rows.implicitHeight : words.implicitHeight

    Column {
        id: rows
        visible: textMessage.record.hasTextOptions
        width: textMessage.maxWidth
        Repeater {
            model: textMessage.record.hasTextOptions ? ChatViews.optionRows(textMessage.record.textOptions) : []
            delegate: Rectangle {
                id: optionLine
                required property optionRow modelData
                required property int index
                width: rows.width
                height: optionCells.implicitHeight + (index === 0 ? 8 : 4)
                color: index % 2 === 0 ? "#E0E0E0" : "#EEEEEE"
                RowLayout {
                    id: optionCells
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.leftMargin: 8
                    anchors.rightMargin: 8
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: optionLine.modelData.left
                        color: optionLine.index === 0 ? "#2196F3" : "black"
                        font.pixelSize: optionLine.index === 0 ? 16 : 14
                        font.bold: optionLine.index === 0
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: optionLine.modelData.right
                        font.weight: Font.Medium
                    }
                }
            }
        }
    }
    FormattedText {
        id: words
        visible: !textMessage.record.hasTextOptions
        width: Math.min(textMessage.maxWidth, implicitWidth)
        content: textMessage.record.hasText ? textMessage.record.textContent : "null"
    }
}
