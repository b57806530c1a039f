import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Widgets

// The sheets are made by loaders, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

// One conversation ("/chats/:chatId", "/chats/:chatId/:type/:oid"): its
// picture and title, a menu with the invitation link, the members, the
// guests and the deletion, the messages by day, the answer being written
// and the composer. Older messages come as the list reaches its top.
Page {
    id: page
    objectName: "chatPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()

    Component.onCompleted: {
        pageModel.open(page.routeParams)
        if (ChatController.takeGuestNameWanted())
            guestDialog.open()
    }
    Connections {
        target: ChatController
        function onGuestNameWantedChanged() {
            if (ChatController.takeGuestNameWanted())
                guestDialog.open()
        }
    }

    MessageController {
        id: pageModel
    }

    header: ToolBar {
        height: 56
        Material.background: Themes.look(Material.theme === Material.Dark).background
        // The bar's text in the page's text colour: the tool bar's own is
        // white, for a coloured bar.
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            spacing: 6
            ToolButton {
                objectName: "chatBack"
                contentItem: Icon { name: "back"; color: Material.foreground }
                onClicked: {
                    if (Router.depth > 1)
                        Shell.back()
                    else
                        Shell.offAll("/")
                }
            }
            ImageWidgetNoEvent {
                objectName: "chatPicture"
                visible: ChatController.chatPhoto.length > 0
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                url: ChatController.chatPhoto
                shape: ImageWidgetNoEvent.Circle
            }
            Label {
                objectName: "chatTitle"
                Layout.fillWidth: true
                text: ChatController.chatTitle
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 17
                font.weight: Font.Medium
                // Only a product's or a shop's conversation leads anywhere
                // from its title; the others' titles take no tap.
                TapHandler {
                    enabled: ChatController.chat.type === "product" || ChatController.chat.type === "shop"
                    onTapped: {
                        const c = ChatController.chat
                        if (c.type === "product")
                            Shell.to("/products/" + c.typeId)
                        else if (c.type === "shop")
                            Shell.to("/shops/" + c.typeId)
                    }
                }
            }
            ToolButton {
                objectName: "chatMenu"
                text: "\u22EE"
                onClicked: menu.open()
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        MessagesList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            page: pageModel
            onReplyRequested: r => pageModel.setReply(r)
        }
        Pane {
            Layout.fillWidth: true
            padding: 6
            ColumnLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                RowLayout {
                    objectName: "chatReply"
                    visible: pageModel.hasReply
                    Layout.fillWidth: true
                    MessageWidget {
                        Layout.fillWidth: true
                        record: pageModel.reply
                        mine: pageModel.reply.userId === ChatController.viewerId
                    }
                    ToolButton {
                        objectName: "chatReplyClose"
                        text: "\u2715"
                        palette.buttonText: "red"
                        onClicked: pageModel.clearReply()
                    }
                }
                ChatBox {
                    Layout.fillWidth: true
                    page: pageModel
                }
            }
        }
    }

    BusyIndicator {
        objectName: "chatLoading"
        anchors.centerIn: parent
        width: 50
        height: 50
        running: pageModel.loading || ChatController.chatLoading
        visible: running
    }

    Menu {
        id: menu
        objectName: "chatMenuSheet"
        x: page.width - width
        MenuItem {
            objectName: "chatShare"
            text: qsTr("Share")
            onTriggered: {
                if (!Shell.signedIn) {
                    MessageService.showError(qsTr("Sorry only connected users can invite members. Please login to continue"))
                    Shell.to("/privacyscreen?source=chat&cid=" + ChatController.chat.id)
                    return
                }
                const link = pageModel.inviteLink(ChatViews.webHost(), ChatViews.language())
                const title = ChatController.chatTitle
                share.show(link, qsTr("Please click on this link to join my chat *@title* on Quorvel >>> @link")
                    .replace("@title", title).replace("@link", link))
            }
        }
        MenuItem {
            objectName: "chatUsers"
            text: qsTr("Users (@count)").replace("@count", ChatController.chat.usersCount)
            onTriggered: members.open()
        }
        MenuItem {
            objectName: "chatGuests"
            text: qsTr("Guests (@count)").replace("@count", ChatController.chat.guestsCount)
            onTriggered: guests.open()
        }
        MenuItem {
            objectName: "chatDelete"
            visible: ChatController.chat.id !== 0
            height: visible ? implicitHeight : 0
            text: qsTr("Delete Chat")
            palette.windowText: "red"
            onTriggered: confirmDelete.open()
        }
    }

    SharePopup { id: share }

    Dialog {
        id: confirmDelete
        objectName: "chatConfirmDelete"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(page.width - 32, 420)
        modal: true
        title: qsTr("Confirm delete")
        ColumnLayout {
            anchors.fill: parent
            Label { Layout.fillWidth: true; wrapMode: Text.Wrap; text: qsTr("Are you sure to delete this chat?") }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("If you continue, all your messages in this chat will no longer be linked to you, and you will be removed from this chat.")
            }
        }
        footer: DialogButtonBox {
            Button {
                objectName: "chatDeleteContinue"
                text: qsTr("Continue")
                onClicked: confirmDelete.accept()
            }
            Button {
                text: qsTr("Cancel")
                onClicked: confirmDelete.reject()
            }
        }
        onAccepted: ChatController.deleteCurrentChat()
    }

    BottomSheet {
        id: members
        objectName: "chatMembers"
        initialChildSize: 0.9
        showTop: false
        content: Component {
            FilterListViewWidget {
                items: ChatController.chat.userList
                searchLabel: qsTr("Search...")
                filter: (u, text) => String(u.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                // A member's row only shows who is in the conversation: it
                // takes no tap.
                itemBuilder: Component {
                    Label {
                        required property var modelData
                        required property int index
                        objectName: "chatMember"
                        width: parent ? parent.width : 0
                        padding: 16
                        text: ChatViews.preview(String(modelData.name)) + "\n" + ChatViews.preview(String(modelData.username))
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
    BottomSheet {
        id: guests
        objectName: "chatGuestsSheet"
        initialChildSize: 0.9
        showTop: false
        content: Component {
            FilterListViewWidget {
                items: ChatController.chat.guestList
                searchLabel: qsTr("Search...")
                filter: (g, text) => String(g.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                itemBuilder: Component {
                    ItemDelegate {
                        required property var modelData
                        required property int index
                        width: parent ? parent.width : 0
                        text: ChatViews.preview(String(modelData.name)) + "\n" + ChatViews.preview(String(modelData.username))
                        onClicked: {
                            guests.close()
                            if (ChatViews.canContactGuest())
                                ChatViews.chatTap(modelData, Number(modelData.id), "guest")
                        }
                    }
                }
            }
        }
    }

    GuestDialog { id: guestDialog }
}
