import QtQuick
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A person's bar: their picture (with `showPhoto`), the follow toggle (which
// does nothing on the viewer's own profile) and the chat button, on a
// translucent rounded strip.
Item {
    id: bar
    objectName: "userToolBar"

    required property user user
    property bool showPhoto: true
    // The follow toggle's colour: white, as over a dimmed window.
    property color tint: "white"

    implicitHeight: strip.height
    implicitWidth: strip.implicitWidth + 40

    Rectangle {
        id: strip
        x: 20
        width: bar.width - 40
        height: row.implicitHeight + 4
        radius: 40
        color: Qt.rgba(1, 1, 1, 0.2)
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 10
            ImageWidgetNoEvent {
                visible: bar.showPhoto && bar.user.avatar !== ""
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                url: bar.user.avatar
                borderRadius: 40
            }
            Item { Layout.fillWidth: true }
            FollowWidget {
                objectName: "userFollow"
                allowed: !bar.user.canEdit()
                type: "user"
                record: bar.user
                tint: bar.tint
            }
            ChatButton {
                record: bar.user
                itemId: bar.user.idValue
                itemType: "user"
            }
        }
    }
}
