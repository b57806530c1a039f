pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// "Contacts": the people of the address book who use the service; a tap
// opens a conversation with one. The book is read again at the start and
// at each pull.
Page {
    id: page
    objectName: "contactsPage"

    property var params: ({})

    Timer {
        running: true
        interval: 0
        onTriggered: {
            ContactController.clearSelected()
            if (!ContactController.syncing)
                ContactController.fetchContacts()
        }
    }

    header: ToolBar {
        Material.background: page.Material.backgroundColor
        Material.foreground: page.Material.foreground
        Material.elevation: 0
        height: 56
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "contactsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back"; color: page.Material.foreground }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Contacts")
                font.pixelSize: 20
                font.bold: true
            }
            BusyIndicator {
                objectName: "contactsSyncing"
                visible: ContactController.syncing
                running: visible
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
        }
    }

    ListView {
        id: list
        objectName: "contactsList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -80) ContactController.askContacts()
        model: ContactController.myFriends
        delegate: ItemDelegate {
            id: row
            required property friend record
            objectName: "contactRow"
            width: list.width
            highlighted: ContactController.selectedFriends.count >= 0 && ContactController.isSelected(row.record.idValue)
            onClicked: ChatViews.openFriend(row.record.name, row.record.avatar, row.record.friendIdValue)
            contentItem: RowLayout {
                spacing: 12
                ImageWidget {
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                    url: row.record.avatar
                    borderRadius: 5
                    errorWidget: Component {
                        Icon { name: "person"; size: 30; color: "grey" }
                    }
                }
                Column {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: row.record.name + " "
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: row.record.phone + " "
                        opacity: 0.7
                    }
                }
            }
        }
    }

    Column {
        objectName: "contactsEmpty"
        visible: list.count === 0 && !ContactController.syncing
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        spacing: 12
        Label {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: ContactController.bookFile === "" ? qsTr("Choose the contacts file your address book exported to find who uses Quorvel.")
                                                    : qsTr("None of your contacts uses Quorvel yet.")
        }
        Button {
            objectName: "contactsChooseFile"
            anchors.horizontalCenter: parent.horizontalCenter
            highlighted: true
            text: qsTr("Choose a contacts file")
            onClicked: ContactController.askContacts()
        }
    }
}
