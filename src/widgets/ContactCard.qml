import QtQuick
import Quorvel.Records
import Quorvel.Widgets
import QtQuick.Controls

// A person's card shared in a chat: the round avatar, the name and the
// telephone; a tap opens the person's card, whose "View profile" leads to
// their profile.
ItemDelegate {
    id: card
    objectName: "contactCard"

    property user user

    onClicked: UserClicks.userClick(card, card.user, false)

    contentItem: Column {
        spacing: 8
        ImageWidgetNoEvent {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            url: card.user.avatar
            shape: ImageWidgetNoEvent.Circle
            errorWidget: Component { NotFoundWidget {} }
        }
        Label {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.user.name
            font.pixelSize: 20
            font.weight: Font.Bold
        }
        Label {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: card.user.phone
            font.pixelSize: 14
        }
    }
}
