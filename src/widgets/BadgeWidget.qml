import QtQuick
import Quorvel

// A counter: a red pill with the count, or (maximum - 1) and "+" once the
// count reaches the maximum. Hidden while the count is 0.
Rectangle {
    id: badge

    property int count: 0
    property int maximum: 10
    property real fontSize: 8
    property real padding: 4

    function textFor(n: int, max: int): string {
        return n >= max ? (max - 1) + "+" : String(n)
    }

    readonly property string text: textFor(count, maximum)

    visible: count > 0
    color: "#F44336"
    radius: height / 2
    height: Math.max(14, label.implicitHeight + 2)
    width: Math.max(height, label.implicitWidth + 2 * padding)

    Text {
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: "white"
        font.pixelSize: badge.fontSize
        font.bold: true
    }
}
