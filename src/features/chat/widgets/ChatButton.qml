import QtQuick
import QtQuick.Controls
import Quorvel.Chat

// The chat button next to a record: the blue bubble and, unless small,
// "Chat". A tap posts the "chat_open_" view and opens the conversation.
Pane {
    id: button
    objectName: "chatButton"

    property var record: null
    property double itemId: 0
    property string itemType: "product"
    property bool small: false

    padding: 6
    background: Rectangle { radius: 20; color: "white"; border.color: "#E0E0E0" }
    contentItem: Row {
        spacing: 4
        Label { text: "\u{1F4AC}"; color: "#2196F3"; font.pixelSize: 18 }
        Label {
            visible: !button.small
            text: qsTr("Chat")
            color: "#2196F3"
            font.pixelSize: 14
        }
    }
    TapHandler { onTapped: ChatViews.chatTap(button.record, button.itemId, button.itemType) }
}
