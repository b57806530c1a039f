import QtQuick

// An icon that fades in over `duration` ms and out again over as long, for
// as long as it is shown. The animation runs only while the icon is on
// screen and goes with it.
Icon {
    id: blinking
    objectName: "blinkingIcon"

    property int duration: 500
    property alias icon: blinking.name

    SequentialAnimation on opacity {
        id: fade
        running: blinking.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: blinking.duration }
        NumberAnimation { from: 1; to: 0; duration: blinking.duration }
    }
}
