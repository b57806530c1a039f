import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// The frame of a workflow record's form: the details frame with "Save" at
// the end of the title bar, off while the record is busy, and the question
// asked before a save. A tap on "Save" says saveClicked: the page checks
// what it must and calls askSave(); proceeding says saveConfirmed. Object
// names start with namePrefix: "<prefix>FormBack", "<prefix>FormSave",
// "<prefix>SaveDialog", "<prefix>SaveCancel", "<prefix>SaveProceed".
RecordDetailsPage {
    id: form

    required property string namePrefix
    property string saveTitle: ""
    property string saveQuestion: ""
    // Off, the form offers no "Save" (a record past its editing).
    property bool canSave: true

    signal saveClicked()
    signal saveConfirmed()

    function askSave() {
        saveDialog.open()
    }

    backName: form.namePrefix + "FormBack"
    bodySpace: 100

    lastActions: Button {
        objectName: form.namePrefix + "FormSave"
        visible: form.canSave
        highlighted: true
        enabled: !form.busy
        text: qsTr("Save")
        onClicked: form.saveClicked()
    }

    Dialog {
        id: saveDialog
        objectName: form.namePrefix + "SaveDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: form.saveTitle
        Label {
            text: form.saveQuestion
            wrapMode: Text.Wrap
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
