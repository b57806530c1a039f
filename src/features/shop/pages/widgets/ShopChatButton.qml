import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// The chat with a shop on its own pages: a white bubble in a blue circle,
// with an empty caption under it so that it stands level with the contact
// buttons beside it. A tap opens the conversation about the shop.
ColumnLayout {
    id: chat

    property double shopId: 0
    property var shop: null

    spacing: 4
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Chat")
    TapHandler {
        onTapped: ChatWidgetOpener.open(chat.shop, chat.shopId, "shop")
    }
    RoundIcon {
        Layout.alignment: Qt.AlignHCenter
        iconName: "chat"
        fill: Themes.primary
        borderColor: "transparent"
    }
    Label {
        Layout.alignment: Qt.AlignHCenter
        text: " "
    }
}
