pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Tiles
import Quorvel.Widgets

// The editor of one variant of a product: its stock once it is stored, its
// price (set in the price calculator's sheet), attribute, value and photo,
// with "Delete" and "Save". The caller sets it up through `form`
// (form.setUp is C++ only: pages hand the records through their own model)
// and hears `saved` and `deleted`; it closes the sheet itself.
Item {
    id: widget
    objectName: "attributeForm"

    readonly property AttributeForm form: form

    implicitWidth: 390
    implicitHeight: column.implicitHeight

    AttributeForm {
        id: form
        onConfirmDelete: confirm.open()
    }
    Component.onCompleted: afterFirstFrame.start()
    Timer {
        id: afterFirstFrame
        interval: 0
        onTriggered: form.loadAttributes()
    }

    function openPicker(rows, choose, pictures) {
        picker.rows = rows
        picker.choose = choose
        picker.pictures = pictures
        picker.open()
    }

    ScrollView {
        anchors.fill: parent
        ColumnLayout {
            id: column
            width: widget.width
            spacing: 0

            // The stock of a variant the server holds, whatever its level.
            StockWidget {
                objectName: "attributeStock"
                visible: form.showStock
                Layout.fillWidth: true
                Layout.margins: 12
                buttonType: "list"
                canEdit: true
                level: form.quantity
                stockableType: "product_attribute"
                stockableId: form.productAttributeId
            }
            MenuSeparator { Layout.fillWidth: true; visible: form.showStock }
            ItemDelegate {
                objectName: "attributePrice"
                Layout.fillWidth: true
                contentItem: RowLayout {
                    Label { text: qsTr("Price"); Layout.fillWidth: true }
                    Label { textFormat: Text.PlainText; text: form.priceText; font.bold: true }
                    Label {
                        textFormat: Text.PlainText
                        visible: form.originalPriceText !== ""
                        text: form.originalPriceText
                        font.strikeout: true
                    }
                }
                onClicked: prices.open()
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "attributeVariant"
                Layout.fillWidth: true
                contentItem: RowLayout {
                    Label { text: qsTr("Variant"); Layout.fillWidth: true }
                    Label { textFormat: Text.PlainText; text: form.variantName }
                }
                onClicked: widget.openPicker(form.attributeRows, id => form.chooseAttribute(id), false)
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "attributeValue"
                Layout.fillWidth: true
                contentItem: RowLayout {
                    Label { text: qsTr("Variant value"); Layout.fillWidth: true }
                    Label { textFormat: Text.PlainText; text: form.valueName }
                }
                onClicked: widget.openPicker(form.valueRows, id => form.chooseValue(id), false)
            }
            MenuSeparator { Layout.fillWidth: true }
            ItemDelegate {
                objectName: "attributePhoto"
                Layout.fillWidth: true
                contentItem: RowLayout {
                    Label { text: qsTr("Photo"); Layout.fillWidth: true }
                    Image {
                        Layout.preferredWidth: 40
                        Layout.preferredHeight: 40
                        source: form.photoUrl !== "" ? form.photoUrl : DrawnImages.asset
                        fillMode: Image.PreserveAspectCrop
                    }
                    Label { textFormat: Text.PlainText; text: form.photoDescription }
                }
                onClicked: widget.openPicker(form.photoRows, id => form.choosePhoto(id), true)
            }
            MenuSeparator { Layout.fillWidth: true }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                spacing: 16
                Button {
                    objectName: "attributeDelete"
                    Layout.fillWidth: true
                    enabled: !form.saving
                    flat: true
                    Material.foreground: Material.Red
                    font.pixelSize: 16
                    text: qsTr("Delete")
                    onClicked: form.remove()
                }
                Button {
                    objectName: "attributeSave"
                    Layout.fillWidth: true
                    enabled: !form.saving
                    highlighted: true
                    text: qsTr("Save")
                    onClicked: form.save()
                }
            }
        }
    }
    LoadingWidget {
        anchors.centerIn: parent
        visible: form.saving
    }

    Popup {
        id: picker
        objectName: "attributePicker"
        property var rows: []
        property var choose: null
        // The rows are photos: each shows its picture before its description.
        property bool pictures: false
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        y: parent ? parent.height - height : 0
        modal: true
        padding: 12
        background: Rectangle { color: Material.dialogColor; radius: 16 }

        BoundLoader {
            width: parent.width
            active: picker.visible
            sourceComponent: FilterListViewWidget {
                items: picker.rows
                listHeight: 400
                searchLabel: qsTr("Search...")
                filter: (row, text) => String(row.name).toLowerCase().includes(text)
                itemBuilder: ItemDelegate {
                    id: pickerRow
                    required property var modelData
                    objectName: "attributePickerRow_" + modelData.id
                    width: parent ? parent.width : 0
                    highlighted: modelData.selected
                    contentItem: RowLayout {
                        spacing: 12
                        ImageWidgetNoEvent {
                            objectName: "attributePickerPicture"
                            visible: picker.pictures
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            url: picker.pictures ? String(pickerRow.modelData.photo) : ""
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: pickerRow.modelData.name
                            color: pickerRow.highlighted ? Material.accent : Material.foreground
                            elide: Text.ElideRight
                        }
                    }
                    onClicked: {
                        picker.close()
                        picker.choose(modelData.id)
                    }
                }
            }
        }
    }

    Popup {
        id: prices
        objectName: "attributePrices"
        parent: Overlay.overlay
        width: parent ? parent.width : 0
        y: parent ? parent.height / 2 : 0
        height: parent ? parent.height / 2 : 0
        modal: true
        padding: 12
        background: Rectangle { color: Material.dialogColor; radius: 16 }

        BoundLoader {
            width: parent.width
            active: prices.visible
            // The variant's prices in the catalogue's price calculator; each
            // change it reports goes into the record at once.
            sourceComponent: PriceCalculatorWidget {
                price: widget.form.attribute.price
                costPrice: widget.form.attribute.costPrice
                profit: widget.form.attribute.profit
                reduction: widget.form.attribute.reduction
                profitType: widget.form.attribute.profitType
                reductionType: widget.form.attribute.reductionType
                onChanged: (p, c, pr, r, pt, rt) => form.setPrices(p, c, pr, r, pt, rt)
            }
        }
    }

    Dialog {
        id: confirm
        objectName: "attributeConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm delete")
        Label { text: qsTr("Are you sure to delete?") }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "attributeConfirmYes"
                highlighted: true
                text: qsTr("Confirm")
                onClicked: {
                    confirm.close()
                    form.confirmedDelete()
                }
            }
            Button {
                flat: true
                text: qsTr("Cancel")
                onClicked: confirm.close()
            }
        }
    }
}
