pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets

// The frame of a workflow record's form: the details frame with "Save" at
// the end of the title bar, off while the record is busy, and the question
// asked before a save. A tap on "Save" says saveClicked: the page checks
// what it must and calls askSave(); proceeding says saveConfirmed. Object
// names start with namePrefix: "<prefix>FormBack", "<prefix>FormSave",
// "<prefix>SaveDialog", "<prefix>SaveCancel", "<prefix>SaveProceed".
// With `saveBelow` "Save" stands in a bar under the body instead
// ("<prefix>FormBar", shown while `barShown`), under the page's
// `summaryRows` and before its `barActions`, so that a narrow window keeps
// them in reach.
RecordDetailsPage {
    id: form

    required property string namePrefix
    property string saveTitle: ""
    property string saveQuestion: ""
    property bool saveBelow: false
    property bool barShown: true
    // Off, the form offers no "Save" (a record past its editing).
    property bool saveShown: true
    // The bar's rows above the buttons: { name, label, value } each, the
    // value's label named "<prefix>Form<name>".
    property var summaryRows: []
    property alias barActions: barRow.data

    signal saveClicked()
    signal saveConfirmed()

    function askSave() {
        saveDialog.open()
    }

    backName: form.namePrefix + "FormBack"
    bodySpace: 100

    // One "Save" shows: in the title bar, or in the bar below.
    lastActions: Button {
        objectName: form.namePrefix + "FormSave"
        visible: !form.saveBelow && form.saveShown
        highlighted: true
        enabled: !form.busy
        text: qsTr("Save")
        onClicked: form.saveClicked()
    }

    footer: Pane {
        objectName: form.namePrefix + "FormBar"
        visible: form.saveBelow && form.barShown && form.openState === 1
        Material.elevation: 8
        padding: 12
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            Repeater {
                model: form.summaryRows
                delegate: RowLayout {
                    id: summaryRow
                    required property var modelData
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: summaryRow.modelData.label
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: form.namePrefix + "Form" + summaryRow.modelData.name
                        text: summaryRow.modelData.value
                        font.bold: true
                    }
                }
            }
            Item {
                implicitHeight: 12
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Button {
                    objectName: form.namePrefix + "FormSave"
                    visible: form.saveShown
                    Layout.fillWidth: true
                    highlighted: true
                    enabled: !form.busy
                    text: qsTr("Save")
                    onClicked: form.saveClicked()
                }
                RowLayout {
                    id: barRow
                    // Empty, it takes no room from "Save".
                    Layout.fillWidth: barRow.implicitWidth > 0
                    spacing: 4
                }
            }
        }
    }

    Dialog {
        id: saveDialog
        objectName: form.namePrefix + "SaveDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        // Its own width, the question wrapped in it by a layout: sized by the
        // question, a question changed while it opened was laid out at the
        // old width, and a wrapped label read at each change of the window
        // asked its height while working it out.
        width: Math.min(parent ? parent.width - 48 : 360, 420)
        modal: true
        title: Helpers.asText(form.saveTitle)
        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: form.saveQuestion
                wrapMode: Text.Wrap
            }
        }
        footer: Item {
            implicitHeight: saveButtons.implicitHeight
            Row {
                id: saveButtons
                anchors.right: parent.right
                padding: 8
                spacing: 8
                Button {
                    objectName: form.namePrefix + "SaveCancel"
                    text: qsTr("Cancel")
                    flat: true
                    onClicked: saveDialog.reject()
                }
                Button {
                    objectName: form.namePrefix + "SaveProceed"
                    text: qsTr("Proceed")
                    highlighted: true
                    onClicked: saveDialog.accept()
                }
            }
        }
        onAccepted: form.saveConfirmed()
    }
}
