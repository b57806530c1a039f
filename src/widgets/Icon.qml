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

    // Square and centred whatever box it is given: an icon filling a
    // widened button was drawn stretched.
    Image {
        readonly property real side: Math.min(icon.width, icon.height)
        anchors.centerIn: parent
        width: side
        height: side
        source: side > 0 ? DrawnImages.icon(icon.name, icon.color) : ""
        sourceSize.width: side
        sourceSize.height: side
    }
}
