pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Widgets

// No friend found in the address book yet: the way to match it.
Column {
    id: block
    objectName: "noFriendsBlock"

    property bool asked: false

    visible: ContactController.contacts.length === 0
    spacing: 12

    Connections {
        target: ContactController
        enabled: block.asked
        function onContactsChanged() {
            block.asked = false
            if (Shell.signedIn && WishController.wishes.count === 0)
                WishController.loadWishes()
        }
    }

    Label {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Themes.look(Material.theme === Material.Dark).primaryText
        font.pixelSize: 18
        text: qsTr("You currently have no Quorvel pals.")
    }
    Button {
        objectName: "uploadContacts"
        anchors.horizontalCenter: parent.horizontalCenter
        highlighted: true
        text: qsTr("Upload your contacts")
        onClicked: {
            if (!Shell.signedIn) {
                Shell.to("/privacyscreen?leading=1")
                return
            }
            block.asked = true
            ContactController.askContacts()
        }
    }
}
