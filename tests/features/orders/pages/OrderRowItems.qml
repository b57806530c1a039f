import QtQuick
import Quorvel.Orders
import Quorvel.Widgets

// A folded order row twice: on top as the items it was drawn with (a
// Rectangle, an Image and a Text for each part), below painted as one
// picture by the row's face, each given the same order.
Item {
    id: rows

    property string title: ""
    property string subtitle: ""
    property string statusText: ""
    property string statusColor: "red"
    property bool dark: false

    width: 390
    height: 158

    Rectangle {
        width: 390
        height: 79
        color: rows.dark ? "#303030" : "white"

        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: rows.dark ? "#505050" : "#E0E0E0"
        }
        Rectangle {
            x: 12
            y: 12
            width: 55
            height: 55
            radius: 27.5
            color: rows.dark ? "#424242" : "#EEEEEE"
            Image {
                anchors.centerIn: parent
                width: 28
                height: 28
                source: DrawnImages.icon("person", "grey")
                sourceSize.width: 28
                sourceSize.height: 28
            }
        }
        Text {
            x: 77
            y: 12
            text: rows.title
            font.pixelSize: 16
            font.bold: true
            textFormat: Text.PlainText
            color: rows.dark ? "white" : "#212121"
        }
        Text {
            objectName: "itemsSubtitle"
            x: 77
            y: 34
            width: chip.x - 87
            text: rows.subtitle.length > 0 ? rows.subtitle : " "
            font.pixelSize: 12
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "grey"
        }
        Rectangle {
            id: chip
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: status.implicitWidth + 20
            height: status.implicitHeight + 8
            radius: height / 2
            color: Qt.alpha(rows.statusColor, 0.2)
            Text {
                id: status
                anchors.centerIn: parent
                text: rows.statusText
                font.pixelSize: 13
                font.weight: Font.Medium
                textFormat: Text.PlainText
                color: rows.statusColor
            }
        }
    }

    OrderTileFace {
        objectName: "paintedRow"
        y: 79
        width: 390
        height: 79
        title: rows.title
        subtitle: rows.subtitle
        statusText: rows.statusText
        statusColor: rows.statusColor
        dark: rows.dark
    }
}
