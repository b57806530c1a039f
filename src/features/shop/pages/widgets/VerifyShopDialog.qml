import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Tiles
import QtQuick.Controls.Material
import Quorvel.Widgets

// Asks for the promoter's code, then submits the current shop for
// verification with it (an empty code is sent as such).
Dialog {
    id: dialog
    objectName: "verifyDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTr("Do you have a promoter's code?")
    standardButtons: Dialog.Cancel | Dialog.Ok
    // Its flat buttons are drawn in the accent: lightened on the dark look
    // until they read on its dialog colour.
    Material.accent: Themes.ink(Themes.accent, dialog.Material.theme === Material.Dark)
    onAboutToShow: promoterCode.text = ""
    onAccepted: ShopController.submitVerification(promoterCode.text)
    ColumnLayout {
        anchors.fill: parent
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Please support them by entering the code below")
        }
        TextField {
            id: promoterCode
            objectName: "promoterCode"
            Layout.fillWidth: true
            placeholderText: qsTr("Enter the promoter's code")
            onTextEdited: promoterCode.text = promoterCode.text.toUpperCase()
        }
    }
}
