pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The editor of one asset, over the whole window: its branch, its code and
// identifier (typed or scanned), its status and a comment; "Save" sends it
// (kept on this machine when the server cannot take it) and "Delete", for
// an asset the server knows, deletes it after a confirmation.
Popup {
    id: editor
    objectName: "trackableFormWidget"

    property string title: ""
    property string scanField: ""

    signal saved(trackable asset)
    signal savedLocally(trackable asset)
    signal deleted(trackable asset)

    function openWith(asset: trackable, heading: string) {
        editor.title = heading
        form.start(asset)
        editor.open()
    }

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    padding: 0

    TrackableForm {
        id: form
        onSaved: asset => {
            editor.saved(asset)
            editor.close()
        }
        onSavedLocally: asset => editor.savedLocally(asset)
        onDeleted: asset => editor.deleted(asset)
    }

    // A child, not the contentItem: the popup's content holds ids.
    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        ToolBar {
            Layout.fillWidth: true
            RowLayout {
                anchors.fill: parent
                ToolButton {
                    objectName: "trackableFormBack"
                    Accessible.name: qsTr("Back")
                    contentItem: Icon {
                        name: "back"
                        color: Material.foreground
                    }
                    onClicked: editor.close()
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: editor.title
                    font.pixelSize: 20
                    font.bold: true
                }
            }
        }
        PlainComboBox {
            id: branch
            objectName: "trackableFormBranch"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            textRole: "name"
            valueRole: "id"
            displayText: branch.currentIndex >= 0 ? branch.currentText : qsTr("Please select a branch")
            model: form.branches()
            Component.onCompleted: branch.currentIndex = branch.indexOfValue(form.trackable.warehouseIdValue)
            onActivated: form.chooseBranch(branch.currentValue)
        }
        Column {
            Layout.fillWidth: true
            spacing: 8
            // Empty, it takes no spacing, as the items it holds took none.
            visible: children.length > 1
            Repeater {
                model: [{ "field": "code", "label": qsTr("Code") }, { "field": "identifier", "label": qsTr("Identifier") }]
                delegate: RowLayout {
                    id: row
                    required property var modelData
                    x: 12
                    width: parent ? parent.width - 24 : 0
                    TextField {
                        id: field
                        objectName: "trackableForm_" + row.modelData.field
                        Layout.fillWidth: true
                        placeholderText: row.modelData.label
                        text: form.trackable[row.modelData.field]
                        onTextEdited: form.setField(row.modelData.field, field.text)
                    }
                    ToolButton {
                        objectName: "trackableFormScan_" + row.modelData.field
                        Accessible.name: qsTr("Scan")
                        contentItem: Icon {
                            name: "qr"
                            color: Themes.primary
                        }
                        onClicked: {
                            editor.scanField = row.modelData.field
                            scanner.open()
                        }
                    }
                }
            }
        }
        ComboBox {
            id: status
            objectName: "trackableFormStatus"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            textRole: "text"
            valueRole: "value"
            model: [
                { "text": qsTr("Bad"), "value": -2 },
                { "text": qsTr("Unsold"), "value": 0 },
                { "text": qsTr("Sold"), "value": 1 }
            ]
            displayText: form.trackable.getStatusText()
            Component.onCompleted: status.currentIndex = status.indexOfValue(form.trackable.status)
            onActivated: form.setStatus(status.currentValue)
        }
        TextArea {
            id: comment
            objectName: "trackableFormComment"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            placeholderText: qsTr("Comment")
            text: form.trackable.description
            onTextChanged: {
                if (comment.activeFocus)
                    form.setField("description", comment.text)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            Button {
                objectName: "trackableFormSave"
                Layout.fillWidth: true
                highlighted: true
                enabled: !form.saving
                text: qsTr("Save")
                onClicked: form.send()
            }
            Button {
                objectName: "trackableFormDelete"
                visible: form.trackable.idValue > 0
                enabled: !form.saving
                text: qsTr("Delete")
                Material.foreground: Material.Red
                onClicked: confirm.open()
            }
        }
        LoadingWidget {
            Layout.alignment: Qt.AlignHCenter
            visible: form.saving
        }
        Item {
            Layout.fillHeight: true
        }
    }

    ScannerPage {
        id: scanner
        qrOnly: false
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => {
            if (code.length > 0 && code !== "-1")
                form.setField(editor.scanField, code)
        }
    }

    Dialog {
        id: confirm
        objectName: "trackableFormConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm delete")
        standardButtons: Dialog.Ok | Dialog.Cancel
        // Its flat buttons are drawn in the accent: lightened on the dark look
        // until they read on its dialog colour.
        Material.accent: Themes.ink(Themes.accent, confirm.Material.theme === Material.Dark)
        Label {
            text: qsTr("Are you sure to delete?")
        }
        onAccepted: form.remove()
    }
}
