pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The question every delete of the variant screens asks first: "Confirm"
// accepts (and closes), "Cancel" only closes.
Dialog {
    id: confirm

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    title: qsTr("Confirm delete")

    Label { text: qsTr("Are you sure to delete?") }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: confirm.objectName + "Yes"
            highlighted: true
            text: qsTr("Confirm")
            onClicked: confirm.accept()
        }
        Button {
            objectName: confirm.objectName + "No"
            flat: true
            text: qsTr("Cancel")
            onClicked: confirm.reject()
        }
    }
}
