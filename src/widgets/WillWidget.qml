import QtQuick
import Quorvel

// The offer toggle of a wish: a gift mark, filled once offered; over a
// picture ("side_icon") or as a line of text ("text").
Item {
    id: toggle
    objectName: "willWidget_" + mode

    property string mode: "text"
    property wish wish
    property bool small: false
    property string activeLabel: ""
    property string inactiveLabel: ""

    readonly property bool offered: TileRules.wishWill(wish) !== 0

    implicitWidth: mode === "text" ? label.implicitWidth : 32
    implicitHeight: mode === "text" ? label.implicitHeight : 32
    Rectangle {
        visible: toggle.mode !== "text"
        anchors.fill: parent
        radius: 4
        color: toggle.offered ? "#E91E63" : Qt.rgba(0, 0, 0, 0.4)
    }
    Text {
        id: label
        visible: toggle.mode === "text"
        text: toggle.offered ? (toggle.activeLabel || qsTr("Offered")) : (toggle.inactiveLabel || qsTr("Tap here to offer"))
        font.pixelSize: 12
    }
}
