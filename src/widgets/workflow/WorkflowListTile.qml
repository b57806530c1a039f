import QtQuick
import Quorvel.Widgets

// One row of a workflow list. Folded, it is the card's top painted as one
// picture from the texts the list worked out beforehand (its "card…"
// roles), so that a long list scrolls as lightly as plain rows: the title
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

    // The folded top, one painted picture; a tap unfolds it.
    WorkflowTileFace {
        objectName: "workflowTileTop"
        // Painted, not drawn as texts: read as the texts it paints.
        Accessible.role: Accessible.Button
        Accessible.name: tile.cardTitle + ", " + tile.cardSubtitle + ", " + tile.cardStatus + ", " + tile.cardAmount
        visible: !tile.unfolded
        anchors.fill: parent
        title: tile.cardTitle
        subtitle: tile.cardSubtitle
        status: tile.cardStatus
        statusColor: tile.cardColor
        amount: tile.cardAmount

        TapHandler {
            onTapped: tile.unfolded = true
        }
    }

    BoundLoader {
        id: loader
        width: parent.width
        active: tile.unfolded
        sourceComponent: tile.card
    }
}
