import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// The bar at the foot of a record card: the record's follow toggle, the
// chat about it (when it has one) and its action ("See all", "Details"),
// drawn as plain items under one tap area, since the pager makes a card at
// each step. The follow goes through the same toggle as the follow button.
Item {
    id: bar

    // The follow type ("category", "shop", "user") and the followed record.
    required property string followType
    required property var record
    property bool followAllowed: true
    // The chat about the record: its type ("shop", "user"); none when empty.
    property string chatType: ""
    property double chatId: 0
    // The action's label; none when empty.
    property string actionText: ""

    signal action()

    implicitHeight: 48

    EngagementToggle {
        id: toggle
        kind: "follow"
        type: bar.followType
        allowed: bar.followAllowed
    }
    onRecordChanged: toggle.take(bar.record)
    Component.onCompleted: toggle.take(bar.record)

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        radius: 40
        color: Qt.rgba(1, 1, 1, 0.2)

        Rectangle {
            id: follow
            objectName: bar.objectName + "Follow"
            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: followText.implicitWidth + 24
            height: 36
            radius: 4
            color: toggle.on ? "#E91E63" : "transparent"
            border.width: toggle.on ? 0 : 1
            border.color: "white"
            Text {
                id: followText
                anchors.centerIn: parent
                text: (toggle.on ? qsTr("Unfollow") : qsTr("Follow")) + (toggle.count > 0 ? " (" + toggle.count + ")" : "")
                color: "white"
                font.pixelSize: 14
                font.family: "Roboto"
            }
        }
        Text {
            id: chat
            objectName: bar.objectName + "Chat"
            visible: bar.chatType !== ""
            anchors.right: action.visible ? action.left : parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2709"
            font.pixelSize: 22
            color: "white"
        }
        Rectangle {
            id: action
            objectName: bar.objectName + "Action"
            visible: bar.actionText !== ""
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: actionText.implicitWidth + 32
            height: 36
            radius: 4
            color: Themes.primary
            Text {
                id: actionText
                anchors.centerIn: parent
                text: bar.actionText
                color: "white"
                font.pixelSize: 14
                font.family: "Roboto"
            }
        }
    }

    // One tap area for the whole bar, handing the tap to the part under it.
    MouseArea {
        anchors.fill: parent
        function under(part: Item, x: real, y: real): bool {
            const p = mapToItem(part, x, y)
            return part.visible && p.x >= 0 && p.y >= 0 && p.x < part.width && p.y < part.height
        }
        onClicked: mouse => {
            if (under(follow, mouse.x, mouse.y))
                toggle.toggle()
            else if (under(chat, mouse.x, mouse.y))
                ChatWidgetOpener.open(bar.record, bar.chatId, bar.chatType)
            else if (under(action, mouse.x, mouse.y))
                bar.action()
        }
        onPressAndHold: mouse => {
            if (under(follow, mouse.x, mouse.y))
                toggle.toggle()
        }
    }
}
