import QtQuick

// One row of a workflow list. Folded, it is the card's top drawn from the
// texts the list worked out beforehand (its "card…" roles) with a handful of
// items, so that a long list scrolls as lightly as plain rows: the title
// over the second line, the status chip over the amount. A tap unfolds it
// into the full card (`card`), made for that row only; the card folds it
// again through `unfolded`. In a list that reuses its rows, a row handed
// another record starts folded.
Item {
    id: tile

    required property string cardKey
    required property string cardTitle
    required property string cardSubtitle
    required property string cardStatus
    required property string cardColor
    required property string cardAmount
    property bool unfolded: false
    // The full card, made while the row is unfolded.
    property Component card: null

    implicitHeight: tile.unfolded ? loader.implicitHeight : 72

    ListView.onReused: tile.unfolded = false

    Rectangle {
        objectName: "workflowTileTop"
        visible: !tile.unfolded
        anchors.fill: parent
        color: "white"

        TapHandler {
            onTapped: tile.unfolded = true
        }
        Rectangle {
            y: parent.height - 1
            width: parent.width
            height: 1
            color: "#E0E0E0"
        }
        Text {
            objectName: "workflowTileTitle"
            x: 12
            y: 12
            width: chip.x - 20
            text: tile.cardTitle
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "#212121"
        }
        Text {
            x: 12
            y: 38
            width: amount.x - 20
            text: tile.cardSubtitle.length > 0 ? tile.cardSubtitle : " "
            font.pixelSize: 14
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "grey"
        }
        Rectangle {
            id: chip
            objectName: "workflowTileStatus"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 10
            width: status.implicitWidth + 16
            height: 24
            radius: 12
            color: tile.cardColor
            Text {
                id: status
                anchors.centerIn: parent
                text: tile.cardStatus
                font.pixelSize: 12
                textFormat: Text.PlainText
                color: "white"
            }
        }
        Text {
            id: amount
            objectName: "workflowTileAmount"
            anchors.right: parent.right
            anchors.rightMargin: 12
            y: 38
            text: tile.cardAmount.length > 0 ? tile.cardAmount : " "
            font.pixelSize: 14
            font.bold: true
            textFormat: Text.PlainText
            color: "#212121"
        }
    }

    Loader {
        id: loader
        width: parent.width
        active: tile.unfolded
        sourceComponent: tile.card
    }
}
