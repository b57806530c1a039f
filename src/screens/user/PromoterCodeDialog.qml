import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// Asks a newcomer for the code of the person who invited them. The code is
// held by the session in capitals as it is typed; "Save" needs three
// characters.
SessionDialog {
    id: dialog
    objectName: "promoterCodeDialog"
    dialogName: "referrer"
    title: qsTr("Do you have a promoter's code?")
    confirmEnabled: AuthController.promoterCode.length >= 3
    onConfirmed: AuthController.savePromoterCode()

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Please support them by entering the code below")
    }
    TextFieldWidget {
        id: field
        objectName: "promoterCodeField"
        Layout.fillWidth: true
        label: qsTr("Enter the promoter's code")
        name: "code"
        initialValue: AuthController.promoterCode
        keyboardType: "text"
        textAlign: Text.AlignHCenter
        crossAxisAlignment: Qt.AlignHCenter
        onChanged: text => AuthController.promoterCode = text.toUpperCase()
    }
    // The field starts from the held value each time the dialog opens.
    onAboutToShow: if (field.editor) field.editor.text = AuthController.promoterCode
}
