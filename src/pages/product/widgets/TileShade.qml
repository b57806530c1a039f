import QtQuick
import QtQuick.Shapes

// The radial shade over a tile's photo: black at 90 % in the centre, 70 %
// half way out and 90 % again at the edge.
Shape {
    id: shade
    ShapePath {
        strokeWidth: 0
        strokeColor: "transparent"
        fillGradient: RadialGradient {
            centerX: shade.width / 2
            centerY: shade.height / 2
            focalX: centerX
            focalY: centerY
            centerRadius: Math.max(shade.width, shade.height) / 2
            GradientStop { position: 0; color: Qt.rgba(0, 0, 0, 0.9) }
            GradientStop { position: 0.25; color: Qt.rgba(0, 0, 0, 0.8) }
            GradientStop { position: 0.5; color: Qt.rgba(0, 0, 0, 0.7) }
            GradientStop { position: 0.75; color: Qt.rgba(0, 0, 0, 0.8) }
            GradientStop { position: 1; color: Qt.rgba(0, 0, 0, 0.9) }
        }
        startX: 0; startY: 0
        PathLine { x: shade.width; y: 0 }
        PathLine { x: shade.width; y: shade.height }
        PathLine { x: 0; y: shade.height }
        PathLine { x: 0; y: 0 }
    }
}
