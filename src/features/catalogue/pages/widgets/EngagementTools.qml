pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets

// The tiles' column of engagement tools in its translucent box, shown or
// hidden by the person; the choice and the swipe hint being seen are kept
// with the session. The tools are made only while shown: most people swipe
// with them folded away, and a pager makes a tile for every page it passes.
Rectangle {
    id: box

    // The tools, one column of them.
    property Component tools: null
    // Whether the tools are made (shown).
    readonly property bool made: toolColumn.item !== null

    width: 48
    height: toolColumn.visible ? toolColumn.y + toolColumn.height + 4 : 56
    radius: 20
    color: Qt.rgba(0, 0, 0, 0.4)
    // The parts laid out by hand rather than by a column in a box: the
    // pagers swipe past one box a tile, and each item is walked again by the
    // renderer at each swipe.
    // A chevron at the top of a 48 x 48 touch target, 4 below the top.
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        text: AuthController.showEngagementTools ? "›" : "‹"
        color: "white"
        font.pixelSize: 20
        font.family: "Roboto"
        textFormat: Text.PlainText
    }
    // The tap is the chevron's alone, not the photo's below.
    MouseArea {
        objectName: "toolsToggle"
        Accessible.role: Accessible.Button
        Accessible.name: AuthController.showEngagementTools ? qsTr("Hide the tools") : qsTr("Show the tools")
        y: 4
        width: 48
        height: 48
        onClicked: {
            AuthController.showEngagementTools = !AuthController.showEngagementTools
            AuthController.chevronIndicated = true
        }
    }
    BoundLoader {
        id: toolColumn
        anchors.horizontalCenter: parent.horizontalCenter
        y: 56
        active: AuthController.showEngagementTools && box.tools !== null
        visible: active
        sourceComponent: box.tools
    }
}
