import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// Creates the person's own promo code. The session answers "Save" with an
// error bar (the dialog stays for another try) or by closing it.
SessionDialog {
    id: dialog
    objectName: "createPromoCodeDialog"
    dialogName: "createReferrer"
    title: qsTr("Create promo code")
    confirmEnabled: AuthController.promoCode.length >= 3
    onConfirmed: AuthController.savePromoCode()

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Share the code with people you invite to get bonuses when they register using your promo code")
    }
    TextFieldWidget {
        id: field
        objectName: "promoCodeField"
        Layout.fillWidth: true
        label: qsTr("Enter your promoter code")
        name: "code"
        initialValue: AuthController.promoCode
        keyboardType: "text"
        textAlign: Text.AlignHCenter
        crossAxisAlignment: Qt.AlignHCenter
        onChanged: text => AuthController.promoCode = text.toUpperCase()
    }
    // The field starts from the held value each time the dialog opens.
    onAboutToShow: if (field.editor) field.editor.text = AuthController.promoCode
}
