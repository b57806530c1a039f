import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The offer toggle of a wish: a gift mark, on a pink box once offered; over a
// picture ("side_icon", 40 wide: a white gift, and under it the number of
// offers unless `small`) or as a line of text ("text").
Item {
    id: toggle
    objectName: "willWidget_" + mode

    property string mode: "text"
    property wish wish
    property bool small: false
    property string activeLabel: ""
    property string inactiveLabel: ""
    property real size: 24
    // The number of offers shown under the gift.
    property int count: 0

    readonly property bool offered: TileRules.wishWill(wish) !== 0
    readonly property bool sideIcon: mode !== "text"

    implicitWidth: sideIcon ? 40 : label.implicitWidth
    implicitHeight: sideIcon ? side.implicitHeight : label.implicitHeight
    Rectangle {
        visible: toggle.sideIcon && toggle.offered
        anchors.fill: parent
        radius: 4
        color: "#E91E63"
    }
    Column {
        id: side
        visible: toggle.sideIcon
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 4
        bottomPadding: 4
        spacing: 2
        Icon {
            objectName: "willGift"
            anchors.horizontalCenter: parent.horizontalCenter
            name: toggle.sideIcon ? "gift" : ""
            size: toggle.size
            color: "white"
        }
        Rectangle {
            visible: toggle.count > 0 && !toggle.small
            anchors.horizontalCenter: parent.horizontalCenter
            width: 16
            height: 1
            color: "white"
        }
        Text {
            objectName: "willCount"
            visible: toggle.count > 0 && !toggle.small
            anchors.horizontalCenter: parent.horizontalCenter
            // A space, not "": an empty Text follows every move of its view.
            text: visible ? Helpers.shortNumber(toggle.count, 0, false) : " "
            color: "white"
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
    Text {
        id: label
        visible: toggle.mode === "text"
        text: toggle.offered ? (toggle.activeLabel || qsTr("Offered")) : (toggle.inactiveLabel || qsTr("Tap here to offer"))
        font.pixelSize: 12
    }
}
