pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Widgets

// The stock editor: a quantity to record; in edit mode the SKU (typed or
// scanned), the code, the alert, minimum and maximum levels and the four
// unit costs; in transfer mode the quantity, the destination branch and,
// for a stock with assets, the assets that go with it. A stock the server
// has not named yet shows every field. One "Save" sends it all.
ColumnLayout {
    id: editor
    objectName: "stockFormWidget"

    property stock stock
    readonly property bool showsLevels: form.stock.id === 0 || form.editing
    readonly property bool showsTransfer: form.stock.id === 0 || form.transferring

    signal changed(stock record)

    spacing: 8
    Component.onCompleted: form.start(editor.stock)

    StockForm {
        id: form
        onChanged: record => editor.changed(record)
    }

    LoadingWidget {
        objectName: "stockFormLoading"
        Layout.alignment: Qt.AlignHCenter
        visible: form.loading || !form.loaded
    }

    ColumnLayout {
        objectName: "stockFormFields"
        visible: form.loaded
        Layout.fillWidth: true
        Layout.margins: 12
        spacing: 8

        // Each field under its name: an edited field shows its value, not
        // its hint.
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                visible: editor.showsLevels
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("SKU")
                        font.bold: true
                    }
                    Button {
                        objectName: "stockFormScan"
                        flat: true
                        text: qsTr("Scan")
                        onClicked: skuScanner.open()
                    }
                }
                TextField {
                    id: skuField
                    objectName: "stockFormSku"
                    Layout.fillWidth: true
                    placeholderText: qsTr("SKU")
                    text: form.stock.sku
                    onTextEdited: form.setField("sku", skuField.text)
                }
            }
            ColumnLayout {
                visible: editor.showsLevels
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0
                Label {
                    text: qsTr("Code")
                    font.bold: true
                }
                TextField {
                    id: codeField
                    objectName: "stockFormCode"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Code")
                    text: form.stock.code
                    onTextEdited: form.setField("code", codeField.text)
                }
            }
            ColumnLayout {
                visible: !form.editing
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                spacing: 0
                Label {
                    text: qsTr("Quantity")
                    font.bold: true
                }
                TextField {
                    id: quantityField
                    objectName: "stockFormQuantity"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Quantity")
                    inputMethodHints: Qt.ImhDigitsOnly
                    text: String(form.stock.amount)
                    onTextEdited: form.setField("amount", quantityField.text)
                }
            }
        }
        GridLayout {
            visible: editor.showsLevels
            Layout.fillWidth: true
            columns: 4
            columnSpacing: 12
            Repeater {
                model: [
                    { "field": "alertLevel", "label": qsTr("Alert") },
                    { "field": "minLevel", "label": qsTr("Min") },
                    { "field": "maxLevel", "label": qsTr("Max") },
                    { "field": "unitCost", "label": qsTr("Unit Cost") },
                    { "field": "fifoUnitCost", "label": qsTr("Fifo Cost") },
                    { "field": "lifoUnitCost", "label": qsTr("Lifo Cost") },
                    { "field": "wacUnitCost", "label": qsTr("WAC Cost") }
                ]
                delegate: ColumnLayout {
                    id: numberBlock
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 0
                    Label {
                        textFormat: Text.PlainText
                        text: numberBlock.modelData.label
                        font.bold: true
                    }
                    TextField {
                        id: numberField
                        objectName: "stockForm_" + numberBlock.modelData.field
                        Layout.fillWidth: true
                        placeholderText: numberBlock.modelData.label
                        text: String(form.stock[numberBlock.modelData.field])
                        onTextEdited: form.setField(numberBlock.modelData.field, numberField.text)
                    }
                }
            }
        }

        ItemDelegate {
            objectName: "stockFormBranch"
            visible: editor.showsTransfer
            Layout.fillWidth: true
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    Label {
                        text: qsTr("Branch")
                        font.bold: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: form.hasDestination
                              ? Translator.fillText(qsTr("From @from to @to"),
                                                    { "from": form.stock.warehouseCode, "to": form.toBranch.code })
                              : qsTr("Tap to select a branch")
                    }
                }
                Button {
                    objectName: "stockFormRemoveBranch"
                    visible: form.hasDestination
                    flat: true
                    text: qsTr("Remove")
                    onClicked: form.clearBranch()
                }
            }
            onClicked: branchPicker.open()
        }

        ColumnLayout {
            objectName: "stockFormAssets"
            visible: editor.showsTransfer && form.stock.assetsCount > 0
            Layout.fillWidth: true
            Label {
                text: qsTr("Assets")
                font.bold: true
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: form.selectedCodes.length > 0 ? form.selectedText
                                                    : qsTr("Tap to select the assets to transfer")
            }
            Repeater {
                model: form.stock.assets()
                delegate: CheckDelegate {
                    required property var modelData
                    objectName: "stockFormAsset_" + modelData.code
                    Layout.fillWidth: true
                    text: Helpers.asLabel(modelData.code + "  " + modelData.identifier)
                    checked: form.selectedCodes.indexOf(modelData.code) >= 0
                    onClicked: form.toggleAsset(modelData.code)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "stockFormSave"
                Layout.fillWidth: true
                highlighted: true
                enabled: !form.loading
                text: qsTr("Save")
                onClicked: form.send()
            }
            // The edited stock's labels.
            PrintStock {
                objectName: "stockFormPrint"
                visible: form.stock.id > 0
                stocks: [form.stock]
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Button {
                objectName: "stockFormEdit"
                flat: true
                highlighted: form.editing
                text: qsTr("Edit")
                onClicked: form.toggleEditing()
            }
            Button {
                objectName: "stockFormTransfer"
                flat: true
                highlighted: form.transferring
                text: qsTr("Transfer")
                onClicked: form.toggleTransferring()
            }
            Button {
                objectName: "stockFormHistory"
                visible: form.stock.id > 0
                flat: true
                text: qsTr("Stock history")
                onClicked: Router.to("/histories?&stock_id=" + form.stock.id + "&shop_id=" + form.stock.shopIdValue)
            }
        }
    }

    ScannerPage {
        id: skuScanner
        qrOnly: false
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => {
            if (code.length > 0 && code !== "-1")
                form.setField("sku", code)
        }
    }

    Popup {
        id: branchPicker
        objectName: "stockFormBranchPicker"
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width * 0.9 : 0
        height: parent ? parent.height * 0.6 : 0
        x: parent ? (parent.width - branchPicker.width) / 2 : 0
        y: parent ? (parent.height - branchPicker.height) / 2 : 0
        property string filter: ""
        // Gone at once on a choice: a fading backdrop would take the
        // editor's next taps.
        exit: null
        // The hub's branches as the picker opens: they arrive after the form.
        property var shown: []
        function refill() {
            branchPicker.shown = form.branches(branchPicker.filter)
        }
        onAboutToShow: branchPicker.refill()
        // A child, not the contentItem: the popup's content holds ids.
        ColumnLayout {
            anchors.fill: parent
            TextField {
                id: branchSearch
                objectName: "stockFormBranchSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                onTextEdited: {
                    branchPicker.filter = branchSearch.text.toLowerCase()
                    branchPicker.refill()
                }
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: branchPicker.shown
                delegate: ItemDelegate {
                    required property var modelData
                    objectName: "stockFormBranch_" + modelData.code
                    width: ListView.view.width
                    text: Helpers.asLabel(modelData.name)
                    onClicked: {
                        form.chooseBranch(modelData.id)
                        branchPicker.close()
                    }
                }
            }
        }
    }
}
