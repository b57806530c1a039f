pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Records
import Quorvel.Widgets

// The attribute picker of a variant: one of the shop's attributes and one of
// its values. For a variant the server holds, Save links the pair there
// first. `save(attribute)` hands the entry back, `deleted(attribute)` tells
// that its link was removed on the server; the caller closes the sheet.
Item {
    id: widget
    objectName: "variantAttributeForm"

    property var attribute: null
    property product product
    property var variant: null
    property shop shop

    readonly property VariantAttributeForm form: form

    signal save(var chosen)
    signal deleted(var removed)

    implicitWidth: 390
    implicitHeight: column.implicitHeight

    VariantAttributeForm {
        id: form
        onSaved: a => widget.save(a)
        onDeleted: a => widget.deleted(a)
        onConfirmDelete: confirm.open()
        onListsChanged: {
            attributeSheet.revision++
            valueSheet.revision++
        }
        onRecordChanged: {
            attributeSheet.revision++
            valueSheet.revision++
        }
    }

    Component.onCompleted: {
        form.startWith(widget.attribute, widget.product, widget.variant, widget.shop)
        afterFirstFrame.start()
    }
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: form.load()
    }

    ColumnLayout {
        id: column
        width: widget.width
        spacing: 0

        ItemDelegate {
            objectName: "attributeRow"
            Layout.fillWidth: true
            contentItem: RowLayout {
                Label { text: qsTr("Attribute"); Layout.fillWidth: true }
                Label {
                    textFormat: Text.PlainText
                    text: form.attributeName
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    Layout.maximumWidth: widget.width * 0.5
                }
                Icon { name: "forward"; width: 18; height: 18 }
            }
            onClicked: attributeSheet.open()
        }
        MenuSeparator { Layout.fillWidth: true }
        ItemDelegate {
            objectName: "attributeValueRow"
            Layout.fillWidth: true
            contentItem: RowLayout {
                Label { text: qsTr("Attribute value"); Layout.fillWidth: true }
                Label { textFormat: Text.PlainText; text: form.valueName; elide: Text.ElideRight; Layout.maximumWidth: widget.width * 0.5 }
                Icon { name: "forward"; width: 18; height: 18 }
            }
            onClicked: valueSheet.open()
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 12
            spacing: 12
            Button {
                objectName: "attributeDelete"
                visible: form.linked
                enabled: !form.saving
                Layout.fillWidth: true
                flat: true
                Material.foreground: "red"
                text: qsTr("Delete")
                onClicked: form.askDelete()
            }
            Button {
                objectName: "attributeSave"
                enabled: !form.saving
                Layout.fillWidth: true
                highlighted: true
                text: qsTr("Save")
                onClicked: form.save()
            }
        }
    }

    LoadingWidget {
        anchors.centerIn: parent
        visible: form.saving
    }

    VariantChoiceSheet {
        id: attributeSheet
        objectName: "attributeChoices"
        listHeight: 0.6
        rowsFor: term => form.attributeRows(term)
        onChosen: id => form.chooseAttribute(id)
    }
    VariantChoiceSheet {
        id: valueSheet
        objectName: "attributeValueChoices"
        rowsFor: term => form.valueRows(term)
        onChosen: id => form.chooseValue(id)
    }

    VariantConfirmDialog {
        id: confirm
        objectName: "attributeConfirmDelete"
        onAccepted: form.confirmedDelete()
    }
}
