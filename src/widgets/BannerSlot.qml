import QtQuick
import Quorvel

// The place of a banner in a list (the call to open a shop, until the
// banner itself lands): a list row or a large card.
Rectangle {
    objectName: "bannerSlot"
    property int index: 0
    property string slot: "search"
    property bool large: false
    implicitHeight: large ? 120 : 56
    radius: 8
    color: Themes.lightBlue
    Text {
        anchors.centerIn: parent
        text: qsTr("Start Selling On Quorvel")
        color: Themes.primary
        font.pixelSize: 14
    }
}
