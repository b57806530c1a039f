import QtQuick
import Quorvel.Controllers

// The tiles' column of engagement tools in its translucent box, shown or
// hidden by the person; the choice and the swipe hint being seen are kept
// with the session. The tools are made only while shown: most people swipe
// with them folded away, and a pager makes a tile for every page it passes.
Rectangle {
    id: box

    // The tools, one column of them.
    property Component tools: null

    width: 48
    height: column.implicitHeight + 8
    radius: 20
    color: Qt.rgba(0, 0, 0, 0.4)
    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        spacing: 4
        // A chevron at the top of a 48 x 48 touch target.
        Item {
            objectName: "toolsToggle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 6
                text: AuthController.showEngagementTools ? "›" : "‹"
                color: "white"
                font.pixelSize: 20
                font.family: "Roboto"
                textFormat: Text.PlainText
            }
            // The tap is the chevron's alone, not the photo's below.
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    AuthController.showEngagementTools = !AuthController.showEngagementTools
                    AuthController.chevronIndicated = true
                }
            }
        }
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: AuthController.showEngagementTools && box.tools !== null
            visible: active
            sourceComponent: box.tools
        }
    }
}
