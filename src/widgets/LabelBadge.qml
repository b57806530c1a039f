import QtQuick

// White text in a tight coloured box (reduction badges, branch codes).
Rectangle {
    id: badge
    property string text: ""
    property real fontSize: 0
    property color textColor: "white"
    color: "red"
    radius: 4
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight
    Text {
        textFormat: Text.PlainText
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: badge.textColor
        font.pixelSize: badge.fontSize > 0 ? badge.fontSize : 12
    }
}
