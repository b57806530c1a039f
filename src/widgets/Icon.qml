import QtQuick
import Quorvel.Widgets

// A small vector icon from a fixed set, drawn in one colour on a 24 x 24 grid.
// Each look (name, colour, size) is drawn once and shared by every icon.
Item {
    id: icon

    property string name: ""
    property color color: "black"
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: icon.width > 0 && icon.height > 0 ? DrawnImages.icon(icon.name, icon.color) : ""
        sourceSize.width: icon.width
        sourceSize.height: icon.height
    }
}
