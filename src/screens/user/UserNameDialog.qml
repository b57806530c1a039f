import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Widgets

// Creates the person's @username, previewed as it is typed. The session holds
// it without any white space and in lower case; "Save" needs 3 to 29
// characters and a name other than the current one.
SessionDialog {
    id: dialog
    objectName: "userNameDialog"
    dialogName: "createUserName"
    title: qsTr("Create @username")
    confirmEnabled: AuthController.username.length >= 3 && AuthController.username.length <= 29
        && AuthController.username !== AuthController.user.username
    onConfirmed: AuthController.saveUserName()

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Share the @username so that people can easily tag or find you.")
    }
    Label {
        textFormat: Text.PlainText
        objectName: "userNamePreview"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        font.pixelSize: 16
        color: Themes.ink(dialog.Material.accentColor, dialog.Material.theme === Material.Dark)
        text: Translator.fillText(qsTr("@@username"),
            { username: AuthController.username.length > 0 ? AuthController.username : "usermane" })
    }
    TextFieldWidget {
        id: field
        objectName: "userNameField"
        Layout.fillWidth: true
        label: qsTr("Enter your @username")
        name: "code"
        initialValue: AuthController.username
        keyboardType: "name"
        textAlign: Text.AlignHCenter
        crossAxisAlignment: Qt.AlignHCenter
        onChanged: text => AuthController.username = text.replace(/\s/g, "").toLowerCase()
    }
    // The field starts from the held value each time the dialog opens.
    onAboutToShow: if (field.editor) field.editor.text = AuthController.username
}
