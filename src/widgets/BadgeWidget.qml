import QtQuick
import Quorvel.Widgets

// A counter: a red pill with the count, or (cap - 1) and "+" once the count
// reaches the cap. It shows 0 too: callers hide it when they want nothing.
Rectangle {
    id: badge
    objectName: "badgeWidget"

    property int count: 0
    property int cap: 100
    property real horizontalPadding: 4
    property real fontSize: 12

    readonly property string text: DisplayRules.cappedCount(count, cap)

    color: "#FF5252"
    radius: 20
    implicitHeight: label.implicitHeight + 4
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 2 * horizontalPadding)
    width: implicitWidth
    height: implicitHeight

    Text {
        textFormat: Text.PlainText
        id: label
        anchors.centerIn: parent
        text: badge.text
        color: "white"
        font.pixelSize: badge.fontSize
    }
}
