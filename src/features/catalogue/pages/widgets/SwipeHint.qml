pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A double arrow sliding back and forth by itself: there is more to swipe.
Item {
    id: hint

    property bool reversed: false
    property string text: ""

    implicitWidth: 50
    implicitHeight: 50
    clip: true
    Label {
        textFormat: Text.PlainText
        text: hint.text
        color: "white"
        font.pixelSize: 40
        anchors.verticalCenter: parent.verticalCenter
        SequentialAnimation on x {
            running: hint.visible
            loops: Animation.Infinite
            NumberAnimation { from: hint.reversed ? 25 : 0; to: hint.reversed ? 0 : 25; duration: 1500 }
            NumberAnimation { from: hint.reversed ? 0 : 25; to: hint.reversed ? 25 : 0; duration: 1500 }
        }
    }
}
