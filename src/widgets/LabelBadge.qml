import QtQuick
import Quorvel

// White text in a tight coloured box (reduction badges, branch codes).
Rectangle {
    property string text: ""
    property real fontSize: 0
    property color textColor: "white"
    color: "red"
    radius: 4
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight
    Text {
        id: label
        anchors.centerIn: parent
        text: parent.text
        color: parent.textColor
        font.pixelSize: parent.fontSize > 0 ? parent.fontSize : 12
    }
}
