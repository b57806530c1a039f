import QtQuick

// A status or help bubble: a blue title over a light text, both centred, on
// a white rounded card with a soft shadow.
Item {
    id: bubble
    objectName: "bubbleWidget"

    property string title: ""
    property string text: ""

    implicitWidth: card.implicitWidth + 16
    implicitHeight: card.implicitHeight + 16

    // The shadow: grey at 20 %, 1.1 to the right and down, softened.
    Rectangle {
        x: card.x + 1.1 - 3
        y: card.y + 1.1 - 3
        width: card.width + 6
        height: card.height + 6
        radius: 19
        color: Qt.rgba(0.62, 0.62, 0.62, 0.12)
    }
    Rectangle {
        x: card.x + 1.1
        y: card.y + 1.1
        width: card.width
        height: card.height
        radius: 16
        color: Qt.rgba(0.62, 0.62, 0.62, 0.2)
    }
    Rectangle {
        id: card
        anchors.fill: parent
        anchors.margins: 8
        radius: 16
        color: "white"
        implicitWidth: column.width + 24
        implicitHeight: column.implicitHeight + 24

        // As wide as the wider text: a column takes its children's widths,
        // so theirs cannot follow its own.
        Column {
            id: column
            anchors.centerIn: parent
            width: Math.min(Math.max(titleText.implicitWidth, captionText.implicitWidth), 240)
            Text {
                textFormat: Text.PlainText
                id: titleText
                objectName: "bubbleTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: bubble.title
                color: "#2196F3"
                font.pixelSize: 14
                font.weight: 600
                font.letterSpacing: 0.27
            }
            Text {
                textFormat: Text.PlainText
                id: captionText
                objectName: "bubbleText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: bubble.text
                color: "black"
                font.pixelSize: 14
                font.weight: Font.Light
                font.letterSpacing: 0.27
            }
        }
    }
}
