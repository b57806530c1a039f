import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// A user's round 40 x 40 avatar; a tap opens the user's wish lists over the
// window. Without a user (`hasUser` false) it shows the placeholder and takes
// no taps.
Item {
    id: head
    objectName: "userHead"

    property user user
    property bool hasUser: DisplayRules.idOf(user) > 0

    implicitWidth: 40
    implicitHeight: 40

    ImageWidgetNoEvent {
        anchors.fill: parent
        url: head.hasUser ? head.user.avatar : ""
        borderRadius: 20
        errorWidget: Component { NotFoundWidget {} }
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: "black"
        opacity: userArea.pressed ? 0.12 : 0
    }
    MouseArea {
        id: userArea
        objectName: "userHeadArea"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: head.hasUser ? head.user.name : ""
        enabled: head.hasUser
        onClicked: UserClicks.userClick(head, head.user, true)
    }
}
