pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// The form of one value of an attribute or a feature, over the lower part
// of its page: the value text and its name per language, on copies. "Save"
// and "Delete" (asked first) are off while a request runs; "Delete" is off
// for a value not saved yet.
Rectangle {
    id: sheet
    objectName: "valueForm"

    property alias list: form.list
    property alias entryKey: form.entryKey
    property alias valueIndex: form.valueIndex

    // Left without a change.
    signal closed()
    // Saved or deleted.
    signal finished()

    color: "#66000000"

    SetupValueForm {
        id: form
        onDone: sheet.finished()
    }

    MouseArea {
        anchors.fill: parent
        onClicked: sheet.closed()
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(parent.height * 0.9, fields.implicitHeight + 48)
        radius: 12
        color: Material.dialogColor
        MouseArea {
            anchors.fill: parent
        }
        ColumnLayout {
            id: fields
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 10
            TextField {
                objectName: "valueFormValue"
                Layout.fillWidth: true
                placeholderText: qsTr("Value")
                text: form.value
                onTextEdited: form.value = text
            }
            MenuSeparator {
                Layout.fillWidth: true
            }
            Repeater {
                model: form.languages
                delegate: TextField {
                    id: nameField
                    required property language modelData
                    objectName: "valueFormName_" + nameField.modelData.code
                    Layout.fillWidth: true
                    placeholderText: Helpers.asText(qsTr("Name") + " " + nameField.modelData.title)
                    text: form.valueIndex >= -1 ? form.name(nameField.modelData.code) : ""
                    onTextEdited: form.setName(nameField.modelData.code, nameField.text)
                }
            }
            MenuSeparator {
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "valueFormDelete"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    flat: true
                    enabled: form.canDelete
                    Material.foreground: Material.Red
                    text: qsTr("Delete")
                    onClicked: confirm.open()
                }
                Button {
                    objectName: "valueFormSave"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    highlighted: true
                    enabled: !form.busy
                    text: qsTr("Save")
                    onClicked: form.save()
                }
            }
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: form.busy
            visible: form.busy
        }
    }

    ConfirmDialog {
        id: confirm
        objectName: "valueFormConfirm"
        title: qsTr("Confirm delete")
        question: qsTr("Are you sure to delete?")
        onAccepted: form.remove()
    }
}
