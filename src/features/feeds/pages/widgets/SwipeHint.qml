import QtQuick
import Quorvel.Sells
import Quorvel.Widgets

// The swipe-up hint of the feed and the timeline: an arrow in a box 100
// high that glides upward once a second (on the listing clock, which tests
// move by hand) and takes no touches.
Item {
    id: hint
    objectName: "swipeHint"

    property color color: "#FF4081"
    property int glides: 0

    width: 100
    height: 100
    enabled: false

    DelayedCall {
        id: tick
        onFired: {
            hint.glides += 1
            glide.restart()
            tick.start(1000)
        }
        Component.onCompleted: tick.start(1000)
    }
    // The arrow's picture itself, not the icon widget around one.
    Image {
        id: arrow
        anchors.horizontalCenter: parent.horizontalCenter
        width: 80
        height: 80
        source: DrawnImages.icon("upward", hint.color)
        sourceSize.width: 80
        sourceSize.height: 80
    }
    NumberAnimation {
        id: glide
        target: arrow
        property: "y"
        from: hint.height - arrow.height
        to: 0
        duration: 500
    }
}
