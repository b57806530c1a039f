import QtQuick
import QtQuick.Controls
import Quorvel.Controllers

// The tiles' column of engagement tools in its translucent box, shown or
// hidden by the person; the choice and the swipe hint being seen are kept
// with the session.
Rectangle {
    id: box

    default property alias tools: shown.data

    width: 48
    height: column.implicitHeight + 8
    radius: 20
    color: Qt.rgba(0, 0, 0, 0.4)
    Column {
        id: column
        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        spacing: 4
        ToolButton {
            objectName: "toolsToggle"
            anchors.horizontalCenter: parent.horizontalCenter
            contentItem: Label { text: AuthController.showEngagementTools ? "›" : "‹"; color: "white"; font.pixelSize: 20; horizontalAlignment: Text.AlignHCenter }
            onClicked: {
                AuthController.showEngagementTools = !AuthController.showEngagementTools
                AuthController.chevronIndicated = true
            }
        }
        Column {
            id: shown
            anchors.horizontalCenter: parent.horizontalCenter
            visible: AuthController.showEngagementTools
            spacing: 4
        }
    }
}
