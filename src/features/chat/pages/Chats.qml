pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The inbox: every conversation held here, newest first, with a search
// field, "New" to start one with a friend, a scanner for shared links and
// the notifications row. The first page is asked for when it opens, the
// next ones at the end of the list.
Page {
    id: page
    objectName: "chatsPage"

    readonly property bool dark: Material.theme === Material.Dark

    // Once the page is up; a timer of the page goes with it.
    Timer {
        running: true
        interval: 0
        onTriggered: ChatController.refresh()
    }

    header: ToolBar {
        height: 56
        Material.background: Themes.look(Material.theme === Material.Dark).background
        // The bar's text in the page's text colour: the tool bar's own is
        // white, for a coloured bar.
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 12
            Label {
                Layout.fillWidth: true
                text: qsTr("Chats")
                font.pixelSize: 20
                font.bold: true
            }
            Rectangle {
                objectName: "chatsNew"
                Layout.preferredHeight: 30
                Layout.preferredWidth: newRow.implicitWidth + 20
                radius: 15
                color: page.dark ? Qt.rgba(0, 0, 0, 0.3) : "#BBDEFB"
                Row {
                    id: newRow
                    anchors.centerIn: parent
                    spacing: 2
                    Text {
                        // A deep blue: the usual one read at 2.2:1 on the pale pill.
                        color: page.dark ? "#2196F3" : "#0D47A1"
                        font.pixelSize: 20
                        text: "+"
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        color: page.dark ? "white" : "black"
                        font.pixelSize: 14
                        font.bold: true
                        text: qsTr("New")
                    }
                }
                TapHandler {
                    // The sheet first: a permission dialog the fetch opens
                    // then shows over it, not under it out of reach.
                    onTapped: {
                        friendsSheet.open()
                        ContactController.fetchContacts()
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            TextField {
                objectName: "chatsSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: ChatController.search
                onTextEdited: ChatController.search = text
            }
            ToolButton {
                objectName: "chatsScan"
                Accessible.name: qsTr("Scan")
                icon.source: DrawnImages.icon("qr", page.dark ? "white" : "black")
                onClicked: scanner.open()
            }
        }

        ListView {
            id: list
            objectName: "chatsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: ChatController.chatsModel
            header: listHead.view
            ViewPart {
                id: listHead
                part: ItemDelegate {
                    objectName: "chatsNotifications"
                    // Read, not drawn: the content item draws it.
                    text: qsTr("Notifications")
                    width: list.width
                    contentItem: RowLayout {
                        spacing: 12
                        Label {
                            text: "\u{1F514}"
                            font.pixelSize: 30
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Notifications")
                            font.weight: Font.Medium
                        }
                        BadgeWidget {
                            visible: NotificationController.unreadCount > 0
                            count: NotificationController.unreadCount
                        }
                        Label {
                            visible: NotificationController.unreadCount === 0
                            text: "\u203A"
                            font.pixelSize: 22
                        }
                    }
                    onClicked: Shell.to("/notifications")
                }
            }
            delegate: ChatTile {
                id: chatLine
                required property chatRow record
                width: list.width
                row: chatLine.record
            }
            onMovementEnded: {
                if (list.atYEnd && !ChatController.loading)
                    ChatController.loadChats()
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    ChatController.refresh()
            }
        }
    }

    BusyIndicator {
        objectName: "chatsLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        height: 50
        running: ChatController.loading
        visible: running
    }

    ScannerPage {
        id: scanner
        objectName: "chatsScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => {
            if (code !== "-1" && code.length > 0)
                Helpers.openLink(code)
        }
    }

    BottomSheet {
        id: friendsSheet
        objectName: "chatsFriendsSheet"
        initialChildSize: 0.9
        showTop: false
        content: Component {
            FilterListViewWidget {
                objectName: "chatsFriends"
                items: ChatViews.knownFriends()
                searchLabel: qsTr("Search...")
                filter: (friend, text) => String(friend.name).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
                itemBuilder: Component {
                    ItemDelegate {
                        id: friendRow
                        required property var modelData
                        required property int index
                        objectName: "chatsFriend_" + Number(friendRow.modelData.friendId)
                        width: parent ? parent.width : 0
                        contentItem: RowLayout {
                            spacing: 10
                            ImageWidgetNoEvent {
                                Layout.preferredWidth: 50
                                Layout.preferredHeight: 50
                                url: ChatViews.mediaUrl(String(friendRow.modelData.avatar))
                                shape: ImageWidgetNoEvent.Circle
                                errorWidget: Component { Label { text: "🖼"; font.pixelSize: 40 } }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label { textFormat: Text.PlainText; text: ChatViews.preview(String(friendRow.modelData.name)); font.bold: true }
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: String(friendRow.modelData.phone)
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                        onClicked: {
                            friendsSheet.close()
                            ChatViews.openFriend(String(friendRow.modelData.name), String(friendRow.modelData.avatar), Number(friendRow.modelData.friendId))
                        }
                    }
                }
            }
        }
    }
}
