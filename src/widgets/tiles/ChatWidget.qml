import QtQuick
import QtQuick.Controls.Material
import Quorvel.Tiles
import Quorvel.Widgets

// The chat entry about a product, shop or collection: a bare bubble when
// small, else a white bubble in a 40 x 40 area after a gap of 4. A tap posts
// the "chat_open_" + type view and opens the conversation about the record.
MouseArea {
    id: chat
    objectName: "chatWidget"

    property double itemId: 0
    property string itemType: "product"
    property bool small: false
    // The record itself, when the holder has it: the conversation shows it.
    property var record: null
    // The bubble is painted by the card that holds the entry, which takes
    // its taps.
    property bool painted: false

    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Chat")
    implicitWidth: small ? 22 : 44
    implicitHeight: small ? 22 : 40
    onClicked: ChatWidgetOpener.open(chat.record, chat.itemId, chat.itemType)
    // The white bubble stands on a disc of the program's colour: the entry
    // lies on pictures and on the page alike, and white alone vanished on
    // the page.
    Rectangle {
        id: disc
        visible: !chat.painted && !chat.small
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: 20
        color: Themes.primary
    }
    Text {
        visible: !chat.painted
        anchors.centerIn: chat.small ? undefined : disc
        anchors.right: chat.small ? parent.right : undefined
        anchors.verticalCenter: chat.small ? parent.verticalCenter : undefined
        text: "\u2709"
        font.pixelSize: chat.small ? 18 : 22
        // The bare bubble in the program's blue, lightened on the dark look
        // to read on its cards.
        color: chat.small ? Themes.ink(Themes.primary, chat.Material.theme === Material.Dark) : "white"
    }
}
