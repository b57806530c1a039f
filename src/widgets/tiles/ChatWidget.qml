import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// The chat entry about a product, shop or collection: a bare bubble when
// small, else a white bubble in a 40 x 40 area after a gap of 4. A tap
// records the opening ("chat_open_" + type); the chat comes with its screens.
MouseArea {
    id: chat
    objectName: "chatWidget"

    property double itemId: 0
    property string itemType: "product"
    property bool small: false

    implicitWidth: small ? 22 : 44
    implicitHeight: small ? 22 : 40
    onClicked: ViewRecords.postFor("chat_open_" + chat.itemType, chat.itemId)
    Text {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: "\u2709"
        font.pixelSize: chat.small ? 18 : 22
        color: chat.small ? Themes.primary : "white"
    }
}
