pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The categories of the shop a wizard edits, one row each: the red mark
// removes it; the shop's own and those not yet on the server carry an edit
// mark and open the entry form, which "openForm" also opens for a new one.
ColumnLayout {
    id: rows

    required property ShopWizard wizard
    // The object names of the rows start with it.
    property string namePrefix: "shopType"
    property string formKey: ""

    spacing: 0

    // The same categories, as the entry form edits them.
    SetupList {
        id: setup
        kind: "types"
        shopUnderEdit: !rows.wizard.currentShop
    }

    function openForm(key: string) {
        rows.formKey = key
        form.open()
    }

    Repeater {
        model: setup.rows
        delegate: ItemDelegate {
            id: typeRow
            required property string key
            required property string title
            required property bool editable
            required property int index
            objectName: rows.namePrefix + "Row" + index
            Layout.fillWidth: true
            onClicked: if (typeRow.editable)
                rows.openForm(typeRow.key)
            contentItem: RowLayout {
                spacing: 8
                ToolButton {
                    objectName: rows.namePrefix + "Remove" + typeRow.index
                    Accessible.name: qsTr("Remove")
                    contentItem: Icon {
                        name: "close"
                        color: "#F44336"
                    }
                    onClicked: rows.wizard.removeType(typeRow.index)
                }
                Label {
                    Layout.fillWidth: true
                    text: typeRow.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                Icon {
                    objectName: rows.namePrefix + "Edit" + typeRow.index
                    visible: typeRow.editable
                    name: "edit"
                }
            }
        }
    }

    // The entry form over the whole window.
    Popup {
        id: form
        objectName: rows.namePrefix + "FormPopup"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        contentItem: BoundLoader {
            active: form.visible
            sourceComponent: CategoryFormWidget {
                list: setup
                entryKey: rows.formKey
                onClosed: form.close()
            }
        }
    }
}
