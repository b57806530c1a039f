import QtQuick
import QtQuick.Shapes

// The reply mark behind a swiped message: a round badge scaled by `value`
// (grey once full) inside a ring filled to `value`.
Item {
    id: icon
    property real value: 0
    width: 28
    height: 28
    visible: value > 0

    Rectangle {
        anchors.centerIn: parent
        width: 28 * icon.value
        height: width
        radius: width / 2
        color: icon.value >= 1 ? "#E0E0E0" : "transparent"
        Text {
            anchors.centerIn: parent
            text: "\u21A9"
            color: "#2196F3"
            font.pixelSize: 16 * icon.value + 1
        }
    }
    Shape {
        anchors.centerIn: parent
        width: 25
        height: 25
        ShapePath {
            strokeColor: "#2196F3"
            strokeWidth: 1.5
            fillColor: "transparent"
            PathAngleArc {
                centerX: 12.5
                centerY: 12.5
                radiusX: 11.75
                radiusY: 11.75
                startAngle: -90
                sweepAngle: 360 * icon.value
            }
        }
    }
}
