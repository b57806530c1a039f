pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Returns
import Quorvel.Widgets

// The expense being written, edited in place in the expense controller: its
// category, date, amount, reference, description and receipt photos. "Save"
// (for those who may create expenses) checks the category, the amount and
// the date, then asks before saving. The back arrow hands the expense back.
RecordDetailsPage {
    id: page
    objectName: "expenseFormPage"

    readonly property string routeShop: String(page.routeParams["shop_id"] || "")
    readonly property expense current: ExpenseController.expense
    readonly property int ownShop: ExpenseController.shopIdOf(page.current)
    readonly property int shopId: page.ownShop > 0 ? page.ownShop : (parseInt(page.routeShop) || 0)
    readonly property int pickerShop: parseInt(page.routeShop) || page.ownShop

    Timer {
        interval: 0
        running: true
        onTriggered: ExpenseController.refreshCategories(page.shopId)
    }

    titleText: qsTr("Expense")
    backName: "expenseFormBack"
    busy: ExpenseController.busy
    bodyWidth: 640
    bodySpace: 120
    onBackClicked: Shell.back()
    property bool categoryFormOpen: false

    actions: Button {
        objectName: "expenseFormCreateCategory"
        text: qsTr("Create Category")
        highlighted: true
        onClicked: page.categoryFormOpen = true
    }

    body: ColumnLayout {
        spacing: 14

        ItemDelegate {
            id: categoryEntry
            objectName: "expenseFormCategory"
            // Read, not drawn: the content item draws the category.
            text: Helpers.asLabel(category)
            readonly property string category: ExpenseController.categoryName(page.current).length > 0
                                               ? ExpenseController.categoryName(page.current) : qsTr("Select expense category")
            Layout.fillWidth: true
            Layout.topMargin: 16
            onClicked: categorySheet.open()
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: categoryEntry.category
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Tap here to select an expense category")
                        color: "grey"
                        elide: Text.ElideRight
                    }
                }
                Label {
                    text: "\u276F"
                }
            }
        }
        DateFieldWidget {
            objectName: "expenseFormDate"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            label: qsTr("Expense Date")
            date: ExpenseController.formDate(page.current)
            firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
            lastDate: new Date()
            onChanged: value => ExpenseController.setDate(value)
        }
        TextField {
            id: amount
            objectName: "expenseFormAmount"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            placeholderText: qsTr("Expense Amount")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            // The amount as held, except while it is typed: written back at
            // each key, "2" would come back as "2.0" under the next digit.
            Binding on text {
                when: !amount.activeFocus
                restoreMode: Binding.RestoreNone
                value: Number.isInteger(page.current.amount) ? page.current.amount.toFixed(1) : String(page.current.amount)
            }
            onTextEdited: ExpenseController.setAmountText(amount.text)
        }
        TextField {
            id: reference
            objectName: "expenseFormReference"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            placeholderText: qsTr("Reference")
            text: page.current.reference_number
            onTextEdited: ExpenseController.setReference(reference.text)
        }
        TextArea {
            id: description
            objectName: "expenseFormDescription"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.preferredHeight: 90
            placeholderText: qsTr("Description")
            text: page.current.description
            wrapMode: TextEdit.Wrap
            onTextChanged: {
                if (description.activeFocus)
                    ExpenseController.setDescription(description.text)
            }
        }
        Label {
            Layout.leftMargin: 16
            text: qsTr("Expense Attachments")
            font.bold: true
            font.pixelSize: 20
        }
        Label {
            Layout.leftMargin: 16
            Layout.fillWidth: true
            text: qsTr("Snap or Upload photos of receipts or invoices")
            wrapMode: Text.Wrap
        }
        PhotosManagerWidget {
            id: photos
            objectName: "expenseFormPhotos"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            photos: ExpenseController.photosOf(page.current)
            tileWidth: 180
            tileHeight: 180
            withVideos: false
            onChanged: list => ExpenseController.setPhotos(list)
        }
    }

    // Save, for those who may create expenses.
    Pane {
        objectName: "expenseFormSaveBar"
        visible: ExpenseController.can("create")
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 12
        Material.elevation: 4
        Button {
            objectName: "expenseFormSave"
            anchors.left: parent.left
            anchors.right: parent.right
            highlighted: true
            enabled: !ExpenseController.busy
            text: qsTr("Save")
            onClicked: {
                const problem = ExpenseController.check()
                if (problem.length > 0) {
                    MessageService.showError(problem)
                    return
                }
                saveDialog.question = ExpenseController.confirmText()
                saveDialog.open()
            }
        }
    }

    WorkflowConfirm {
        id: saveDialog
        objectName: "expenseSaveDialog"
        title: qsTr("Confirm expense")
        actionText: qsTr("Proceed")
        onConfirmed: ExpenseController.save()
    }

    StorePageSource {
        id: storedCategories
        kind: "expense_category"
        shopId: page.pickerShop
    }
    BottomSheet {
        id: categorySheet
        objectName: "expenseCategorySheet"
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                id: bodyRoot
                spacing: 0
                Label {
                    Layout.margins: 12
                    text: qsTr("Expense Categories")
                    font.bold: true
                    font.pixelSize: 18
                }
                SelectTilesWidget {
                    objectName: "expenseCategoryPicker"
                    Layout.fillWidth: true
                    kind: "expense_category"
                    searchPath: "/expense_categories"
                    query: ({ "shop": String(page.ownShop), "shop_id": String(page.ownShop), "with_count": "1",
                              "available": "1" })
                    showLoadMore: true
                    listHeight: categorySheet.screenHeight * 0.65
                    items: ExpenseController.expenseCategories(page.pickerShop)
                    // Offline, the store's categories of the shop and those every shop shares.
                    pageSource: DataController.mode === 2 ? storedCategories : null
                    onDecoded: rows => ExpenseController.keepCategories(rows)
                    itemBuilder: ItemDelegate {
                        id: row
                        // The picker hands its categories over as JSON maps.
                        required property var record
                        required property int index
                        property bool selected: false
                        objectName: "expenseFormCategory_" + Number(row.record.id || 0)
                        // Read, not drawn: the content item draws the name.
                        text: String(row.record.name || "")
                        highlighted: Number(row.record.id || 0) === ExpenseController.categoryIdOfExpense(page.current)
                        contentItem: ColumnLayout {
                            spacing: 2
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: String(row.record.name || " ")
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                visible: String(row.record.description || "").length > 0
                                text: String(row.record.description || " ")
                                elide: Text.ElideRight
                                color: row.Material.secondaryTextColor
                            }
                        }
                        onClicked: {
                            ExpenseController.setCategoryRow(row.record)
                            categorySheet.close()
                        }
                    }
                }
            }
        }
    }

    // The category form over the whole page; the category it saves joins
    // the hub's, and so the picker.
    BoundLoader {
        objectName: "expenseCategoryFormSlot"
        active: page.categoryFormOpen
        anchors.fill: parent
        z: 10
        sourceComponent: Item {
            SetupList {
                id: categorySetup
                kind: "expense_categories"
            }
            CategoryFormWidget {
                anchors.fill: parent
                list: categorySetup
                entryKey: ""
                onClosed: {
                    page.categoryFormOpen = false
                    ExpenseController.refreshCategories(page.shopId)
                }
            }
        }
    }
}
