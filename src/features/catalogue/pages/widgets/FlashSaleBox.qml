pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// "@count available for flash sales" beside a blinking flash, red once
// nothing is left, light green before.
Rectangle {
    id: box

    property real remaining: 0
    readonly property color tint: box.remaining < 1 ? "red" : "lightgreen"

    width: row.implicitWidth + 16
    height: row.implicitHeight + 20
    color: Qt.rgba(0, 0, 0, 0.38)
    radius: 5
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        BlinkingIcon { icon: "flash"; size: 24; color: box.tint }
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("@count available for flash sales").replace("@count", box.remaining)
            color: box.tint
        }
    }
}
