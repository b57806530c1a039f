import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's @username, previewed as it is typed: the shop
// controller holds the draft without any white space and in lower case;
// "Save" needs 3 to 29 characters and a name other than the shop's. The
// dialog closes once the server took the name, and stays open on a refusal
// for another try.
Dialog {
    id: dialog
    objectName: "shopUserNameDialog"

    // Set by the control that asked for the dialog: another page's copy
    // stays shut.
    property bool asked: false

    function ask() {
        dialog.asked = true
        ShopController.createUserName()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 360, 420)
    modal: true
    title: qsTr("Create @username")
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    background: Rectangle {
        radius: 4
        color: dialog.Material.dialogColor
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 12
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Share the @username so that people can easily tag or find you.")
        }
        Label {
            objectName: "shopUserNamePreview"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.bold: true
            font.pixelSize: 16
            color: "#1e88e5"
            text: Translator.fillText(qsTr("@@username"),
                { username: ShopController.usernameDraft.length > 0 ? ShopController.usernameDraft : "usermane" })
        }
        TextFieldWidget {
            id: field
            objectName: "shopUserNameField"
            Layout.fillWidth: true
            label: qsTr("Enter your @username")
            name: "code"
            initialValue: ShopController.usernameDraft
            keyboardType: "name"
            textAlign: Text.AlignHCenter
            crossAxisAlignment: Qt.AlignHCenter
            onChanged: text => ShopController.usernameDraft = text
        }
    }

    footer: RowLayout {
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "shopUserNameCancel"
            text: qsTr("Cancel")
            flat: true
            Layout.bottomMargin: 8
            onClicked: dialog.close()
        }
        Button {
            objectName: "shopUserNameSave"
            text: qsTr("Save")
            highlighted: true
            enabled: ShopController.userNameSavable
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: ShopController.saveUserName()
        }
    }

    // The field starts from the shop's username each time the dialog opens.
    onAboutToShow: if (field.editor) field.editor.text = ShopController.usernameDraft
    onClosed: dialog.asked = false

    Connections {
        target: ShopController
        function onDialogRequested(name: string) {
            if (name === "shopUserName" && dialog.asked)
                dialog.open()
        }
        function onDialogClosed(name: string) {
            if (name === "shopUserName")
                dialog.close()
        }
    }
}
