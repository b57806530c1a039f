import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Widgets

// An invitation to a conversation ("/chat/invite/:chatId"). A conversation
// held here opens at once. Any other is joined only when the person taps
// "Accept Invite": opening the link asks nothing of the server.
Page {
    id: page
    objectName: "chatInvitePage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string chatId: String(page.routeParams.chatId ?? "0")

    // Once the page is up; a timer of the page goes with it.
    Timer {
        running: true
        interval: 0
        onTriggered: ChatController.openInvite(page.chatId)
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Themes.look(Material.theme === Material.Dark).text
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "inviteBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back"; color: Material.foreground }
                onClicked: {
                    if (Router.depth > 1)
                        Shell.back()
                    else
                        Shell.offAll("/")
                }
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Chat Invite")
                elide: Text.ElideRight
                font.pixelSize: 18
            }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 420)
        spacing: 20
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: "\u{1F465}"
            font.pixelSize: 80
        }
        Label {
            objectName: "inviteTitle"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Chat invitation")
            font.pixelSize: 20
            font.bold: true
        }
        Label {
            Layout.fillWidth: true
            Layout.margins: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 16
            text: qsTr("Make your wish and join the party! Accept the invite to chat and dream with friends.")
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        height: 50
        running: ChatController.inviteLoading
        visible: running
    }

    footer: Pane {
        Button {
            objectName: "acceptInvite"
            anchors.horizontalCenter: parent.horizontalCenter
            highlighted: true
            enabled: !ChatController.inviteLoading
            text: qsTr("Accept Invite")
            onClicked: ChatController.acceptInvite(page.chatId)
        }
    }
}
