import QtQuick
import Quorvel.Orders

// One order of a shop's order list: the status colour down the side, the
// title and the amount, the subtitle, the status and the date. It draws
// from texts the list worked out beforehand, with a handful of items, so
// that a long list scrolls as lightly as a list of plain rows. A row with
// no subtitle is a line shorter; each row draws the line below it.
Rectangle {
    id: tile

    required property orderCard record
    required property int index
    property bool dark: false

    readonly property bool hasSubtitle: tile.record.subtitle.length > 0

    implicitHeight: tile.hasSubtitle ? 77 : 57
    color: tile.dark ? "#303030" : "white"

    Rectangle {
        width: 4
        height: parent.height - 1
        color: tile.record.statusColor
    }
    Rectangle {
        y: parent.height - 1
        width: parent.width
        height: 1
        color: tile.dark ? "#505050" : "#E0E0E0"
    }
    Text {
        id: title
        x: 16
        y: 10
        width: parent.width - amount.width - 40
        text: tile.record.title
        font.pixelSize: 15
        font.bold: true
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: tile.dark ? "white" : "#212121"
    }
    Text {
        id: amount
        anchors.right: parent.right
        anchors.rightMargin: 16
        y: 10
        text: tile.record.amount
        font.pixelSize: 15
        font.bold: true
        textFormat: Text.PlainText
        color: tile.dark ? "white" : "#212121"
    }
    Text {
        objectName: "orderTileSubtitle"
        visible: tile.hasSubtitle
        x: 16
        y: 32
        width: parent.width - 32
        text: tile.record.subtitle
        font.pixelSize: 13
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: "#707070"
    }
    Text {
        objectName: "orderTileStatus"
        x: 16
        y: tile.hasSubtitle ? 52 : 32
        width: parent.width - 32
        text: tile.record.statusText + "  ·  #" + tile.record.reference + "  ·  " + tile.record.date
        font.pixelSize: 12
        elide: Text.ElideRight
        textFormat: Text.PlainText
        color: tile.record.statusColor
    }
}
