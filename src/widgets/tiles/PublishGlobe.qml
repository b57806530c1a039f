import QtQuick
import Quorvel.Widgets

// The publish controls' globe in white: struck through while the record is
// published (a tap unpublishes it), plain otherwise.
Item {
    property bool struck: false
    property real size: 20

    implicitWidth: size
    implicitHeight: size

    Icon {
        anchors.centerIn: parent
        name: "globe"
        size: parent.size
        color: "white"
    }
    Rectangle {
        visible: parent.struck
        anchors.centerIn: parent
        width: parent.size * 1.2
        height: 2
        rotation: -45
        color: "white"
    }
}
