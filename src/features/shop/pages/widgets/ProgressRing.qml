import QtQuick
import QtQuick.Shapes

// A circular progress: a grey track and a blue arc of `value` (0 to 1),
// stroke width 2, starting at the top.
Item {
    id: ring

    property real value: 0

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Qt.rgba(0.5, 0.5, 0.5, 0.4)
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 1
                radiusY: ring.height / 2 - 1
                startAngle: 0
                sweepAngle: 360
            }
        }
        ShapePath {
            strokeColor: "#1e88e5"
            strokeWidth: 2
            fillColor: "transparent"
            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: ring.width / 2 - 1
                radiusY: ring.height / 2 - 1
                startAngle: -90
                sweepAngle: 360 * Math.max(0, Math.min(1, ring.value))
            }
        }
    }
}
