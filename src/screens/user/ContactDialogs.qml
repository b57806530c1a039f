import QtQml
import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The address book's dialogs: the permission to read it, and the way back
// after a refusal. On this machine the book is a vCard file the person
// picks; picking none is a refusal.
Item {
    id: dialogs

    function ask(name: string) {
        if (name === "contactsPermission")
            permission.open()
        else if (name === "contactsSettings")
            settings.open()
    }

    SessionDialog {
        id: permission
        objectName: "contactsPermission"
        title: qsTr("Contacts list permissions")
        closePolicy: Popup.NoAutoClose
        confirmText: qsTr("Accept")
        cancelText: qsTr("Deny")
        // "Cancel" closes it without a choice: the friends stay as they are.
        property bool chose: false
        onAboutToShow: chose = false
        onClosed: {
            if (!chose)
                ContactController.deny()
        }
        onConfirmed: {
            chose = true
            permission.close()
            book.open()
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Quorvel collects and syncs your contact list to enable a connection between you and other Quorvel users that have your contacts saved on their devices only when the app is open or in use. Only your contacts' phone numbers are sent to the Quorvel service, over a secure connection, to find who among them uses Quorvel.")
                  + " " + qsTr("Tap \"accept\" to allow Quorvel to collect and sync your contact list.")
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            opacity: 0.7
            text: qsTr("On this computer, choose the contacts file (vCard) that your address book exported.")
        }
    }

    SessionDialog {
        id: settings
        objectName: "contactsSettings"
        title: qsTr("Update permissions settings")
        closePolicy: Popup.NoAutoClose
        confirmText: qsTr("Continue")
        property bool chose: false
        onAboutToShow: chose = false
        onClosed: {
            if (!chose)
                ContactController.cancelSettings()
        }
        onConfirmed: {
            chose = true
            settings.close()
            book.open()
        }
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: qsTr("Please update permissions from settings") + " " + qsTr("Tap \"Continue\" to open the settings screen.")
        }
    }

    FileDialog {
        id: book
        objectName: "contactsFile"
        nameFilters: [qsTr("Contacts (*.vcf *.vcard)")]
        onAccepted: ContactController.bookRead(ImageTools.localPath(selectedFile))
        onRejected: ContactController.bookRefused()
    }

    Connections {
        target: ContactController
        function onDialogRequested(name) {
            dialogs.ask(name)
        }
    }
}
