import QtQuick

// A white icon in a coloured circle inside a ring.
CircleBox {
    id: round
    property string iconName: ""
    property color fill: "blue"
    property real size: 20
    property color borderColor: "white"
    color: borderColor
    margin: 3
    CircleBox {
        color: round.fill
        margin: 8
        Icon {
            name: round.iconName
            color: "white"
            size: round.size
        }
    }
}
