pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Widgets

// The form of one set-up entry of `list` (`entryKey`, "" a new one): its
// code where the kind has one, then a name and a description per language.
// It works on copies: leaving it ("←") changes nothing. "Save" is off while
// its request runs.
Rectangle {
    id: sheet
    objectName: "categoryForm"

    property alias list: form.list
    property alias entryKey: form.entryKey

    // The form was left or is done.
    signal closed()

    color: Material.backgroundColor

    // Nothing under the form takes a tap or a swipe: declared before the
    // form, so that the form's own controls lie above it.
    MouseArea {
        anchors.fill: parent
        preventStealing: true
    }

    SetupEntryForm {
        id: form
        onCloseRequested: sheet.closed()
    }

    ToolBar {
        id: bar
        width: parent.width
        height: 56
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "categoryFormBack"
                text: "←"
                Accessible.name: qsTr("Back")
                font.pixelSize: 20
                onClicked: sheet.closed()
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: form.title
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            Button {
                objectName: "categoryFormSave"
                highlighted: true
                enabled: !form.busy
                text: qsTr("Save")
                onClicked: form.send()
            }
            Item {
                Layout.preferredWidth: 8
            }
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentHeight: fields.implicitHeight + 32
        clip: true
        ColumnLayout {
            id: fields
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            TextField {
                objectName: "categoryFormCode"
                visible: form.hasCode
                Layout.fillWidth: true
                placeholderText: qsTr("Code")
                text: form.code
                onTextEdited: form.code = text
            }
            MenuSeparator {
                visible: form.hasCode
                Layout.fillWidth: true
            }
            Repeater {
                model: form.languages
                delegate: TextField {
                    id: nameField
                    required property language modelData
                    objectName: "categoryFormName_" + nameField.modelData.code
                    Layout.fillWidth: true
                    placeholderText: Helpers.asText(qsTr("Name") + " " + nameField.modelData.title)
                    text: form.entryKey.length >= 0 ? form.name(nameField.modelData.code) : ""
                    onTextEdited: form.setName(nameField.modelData.code, nameField.text)
                }
            }
            MenuSeparator {
                Layout.fillWidth: true
            }
            Repeater {
                model: form.languages
                delegate: TextArea {
                    id: descriptionField
                    required property language modelData
                    objectName: "categoryFormDescription_" + descriptionField.modelData.code
                    Layout.fillWidth: true
                    Layout.preferredHeight: 72
                    wrapMode: TextEdit.Wrap
                    placeholderText: Helpers.asText(qsTr("Description in @code").replace("@code", descriptionField.modelData.title))
                    text: form.entryKey.length >= 0 ? form.description(descriptionField.modelData.code) : ""
                    onTextChanged: if (descriptionField.activeFocus)
                                       form.setDescription(descriptionField.modelData.code, descriptionField.text)
                }
            }
        }
    }

    BusyIndicator {
        objectName: "categoryFormLoading"
        anchors.centerIn: parent
        running: form.busy
        visible: form.busy
    }
}
