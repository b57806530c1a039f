import QtQml
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers

// The session's dialogs share this frame: a title, a centred column of
// content and, at the bottom, "Cancel" (outlined) then the confirming button.
// The session asks for a dialog to close through `dialogClosed` with its name.
Dialog {
    id: dialog

    property string dialogName
    property string confirmText: qsTr("Save")
    property string cancelText: qsTr("Cancel")
    property bool confirmEnabled: true
    property bool confirmShown: true
    default property alias content: column.data

    signal confirmed

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 40 : 360, 420)
    modal: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    // A plain card: the elevated one does not draw on every GL driver.
    background: Rectangle {
        radius: 4
        color: dialog.Material.dialogColor
    }

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 12
    }

    footer: RowLayout {
        spacing: 8
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: dialog.objectName + "Cancel"
            text: dialog.cancelText
            flat: true
            Layout.bottomMargin: 8
            background: Rectangle {
                implicitWidth: 64
                implicitHeight: 36
                radius: 4
                color: "transparent"
                border.width: 1
                border.color: dialog.Material.accentColor
            }
            onClicked: dialog.close()
        }
        Button {
            objectName: dialog.objectName + "Confirm"
            visible: dialog.confirmShown
            text: dialog.confirmText
            highlighted: true
            enabled: dialog.confirmEnabled
            Layout.rightMargin: 16
            Layout.bottomMargin: 8
            onClicked: dialog.confirmed()
        }
    }

    Connections {
        target: AuthController
        function onDialogClosed(name) {
            if (name === dialog.dialogName)
                dialog.close();
        }
    }
}
