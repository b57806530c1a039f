import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The owner's "Delete" entry of a collection. It asks first; "Confirm" is
// off while the deletion runs, and the collection leaves the lists (and the
// user's wishes) only once the server took it; then the dialog closes and
// `done` follows. A refusal shows the server's word and leaves the dialog
// open.
ItemDelegate {
    id: entry
    objectName: "collectionDeleteWidget"

    required property collection collection
    // Every screen passes "list": the entry looks the same whatever the mode.
    property string mode: "list"

    signal done()

    text: qsTr("Delete")
    icon.name: "list-remove"
    enabled: !action.busy
    onClicked: confirm.open()

    CollectionDelete {
        id: action
        onDone: deleted => {
            if (!deleted)
                return
            confirm.close()
            entry.done()
        }
    }

    Dialog {
        id: confirm
        objectName: "collectionDeleteConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 420)
        modal: true
        title: qsTr("Confirm delete")
        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: qsTr("Are you sure to delete?")
            }
        }
        footer: DialogButtons {
            Button {
                objectName: "collectionDeleteCancel"
                flat: true
                text: qsTr("Cancel")
                onClicked: confirm.close()
            }
            Button {
                objectName: "collectionDeleteConfirmButton"
                highlighted: true
                enabled: !action.busy
                text: qsTr("Confirm")
                onClicked: action.remove(entry.collection)
            }
        }
    }
}
