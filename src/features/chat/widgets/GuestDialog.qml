import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Controllers
import Quorvel.Widgets

// "Welcome!": a guest leaves a name, a username and a phone before
// chatting; "Save" posts the guest.
Dialog {
    id: dialog
    objectName: "guestDialog"

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 32 : 360, 420)
    modal: true
    title: qsTr("Welcome!")

    onAboutToShow: {
        name.text = AuthController.guest.name
        username.text = AuthController.guest.username
        tel.text = AuthController.guest.tel
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: qsTr("Please provide some basic info so that we can identify you.")
        }
        TextField { id: name; objectName: "guestName"; Layout.fillWidth: true; placeholderText: qsTr("Name") }
        TextField { id: username; objectName: "guestUsername"; Layout.fillWidth: true; placeholderText: qsTr("Username") }
        TextField { id: tel; objectName: "guestTel"; Layout.fillWidth: true; placeholderText: qsTr("Phone") }
    }
    footer: DialogButtons {
        Button {
            objectName: "guestNotNow"
            text: qsTr("Not now")
            flat: true
            onClicked: dialog.reject()
        }
        Button {
            objectName: "guestSave"
            text: qsTr("Save")
            highlighted: true
            onClicked: dialog.accept()
        }
    }
    onAccepted: ChatViews.saveGuest(name.text, username.text, tel.text)
}
