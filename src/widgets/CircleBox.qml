import QtQuick

// A child on a coloured oval with `margin` on every side.
Rectangle {
    id: circle
    default property alias child: holder.data
    property real margin: 0
    implicitWidth: holder.childrenRect.width + 2 * margin
    implicitHeight: holder.childrenRect.height + 2 * margin
    radius: Math.min(width, height) / 2
    Item {
        id: holder
        x: circle.margin
        y: circle.margin
        width: childrenRect.width
        height: childrenRect.height
    }
}
