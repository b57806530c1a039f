import QtQuick

// The tap's ripple over a picture, bounded by the picture's corners.
Rectangle {
    id: ripple
    objectName: "imageRipple"

    property ImageWidget widget: null

    radius: ripple.widget.borderRadius
    color: "black"
    opacity: ripple.widget.pressed ? 0.12 : 0
    Behavior on opacity { NumberAnimation { duration: 100 } }
}
