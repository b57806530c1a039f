import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Tiles
import Quorvel.Widgets

// The columns, tabs and sheets are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The promotion being written, edited in place in the promotion controller:
// its names and descriptions per language, dates (from now to 90 days on),
// reduction, flags and status, and its items, each toggled by its kind and
// id. Up to 720 px the details and the items are two tabs; wider, two
// columns. Those who may create promotions get the bar with "Save" and "Add
// item" at every width; a saved promotion can be deleted.
RecordDetailsPage {
    id: page
    objectName: "promotionFormPage"

    readonly property promotion current: PromotionController.promotion
    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || page.current.shopId
    readonly property bool narrow: page.width <= 720
    readonly property var languages: [{ "code": "en", "title": "English" }, { "code": "fr", "title": "Français" }]

    titleText: qsTr("Promotion")
    backName: "promotionFormBack"
    busy: PromotionController.busy
    bodyWidth: 1400
    bodySpace: 60
    onBackClicked: Shell.back()

    actions: ToolButton {
        objectName: "promotionFormDelete"
        visible: PromotionController.idOf(page.current) > 0 && PromotionController.can("create")
        text: "\u{1F5D1}"
        Material.foreground: Material.Red
        onClicked: deleteDialog.open()
    }

    body: ColumnLayout {
        spacing: 8

        // The action bar: the public page, "Save" and "Add item".
        RowLayout {
            objectName: "promotionFormActions"
            visible: PromotionController.can("create")
            Layout.fillWidth: true
            Layout.margins: 12
            ToolButton {
                objectName: "promotionFormView"
                visible: PromotionController.idOf(page.current) > 0
                text: "\u{1F441}"
                onClicked: Router.to("/promotions/" + page.current.id + "?&shop_id=" + page.current.shopId)
            }
            Button {
                objectName: "promotionFormSave"
                Layout.fillWidth: true
                highlighted: true
                enabled: !PromotionController.busy
                text: qsTr("Save")
                onClicked: {
                    const problem = PromotionController.check()
                    if (problem.length > 0) {
                        MessageService.showError(problem)
                        return
                    }
                    saveDialog.open()
                }
            }
            Button {
                objectName: "promotionFormAddItem"
                Layout.fillWidth: true
                text: qsTr("Add item")
                onClicked: addSheet.open()
            }
        }

        TabBar {
            id: tabs
            visible: page.narrow
            Layout.fillWidth: true
            TabButton {
                objectName: "promotionFormDetailsTab"
                text: qsTr("Details")
            }
            TabButton {
                objectName: "promotionFormItemsTab"
                text: qsTr("Items")
            }
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            columns: page.narrow ? 1 : 2
            columnSpacing: 20

            Loader {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                visible: !page.narrow || tabs.currentIndex === 0
                sourceComponent: details
            }
            Loader {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                visible: !page.narrow || tabs.currentIndex === 1
                sourceComponent: itemsView
            }
        }
    }

    Component {
        id: details
        ColumnLayout {
            spacing: 8
            Repeater {
                model: page.languages
                delegate: TextField {
                    id: nameField
                    required property var modelData
                    objectName: "promotionName_" + nameField.modelData.code
                    Layout.fillWidth: true
                    placeholderText: qsTr("Name") + " " + nameField.modelData.title
                    text: PromotionController.text("name", nameField.modelData.code)
                    onTextEdited: PromotionController.setText("name", nameField.modelData.code, nameField.text)
                }
            }
            Repeater {
                model: page.languages
                delegate: TextArea {
                    id: descriptionField
                    required property var modelData
                    objectName: "promotionDescription_" + descriptionField.modelData.code
                    Layout.fillWidth: true
                    Layout.preferredHeight: 80
                    wrapMode: TextEdit.Wrap
                    placeholderText: qsTr("Description") + " " + descriptionField.modelData.title
                    text: PromotionController.text("description", descriptionField.modelData.code)
                    onTextChanged: {
                        if (descriptionField.activeFocus)
                            PromotionController.setText("description", descriptionField.modelData.code,
                                                        descriptionField.text)
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                DateFieldWidget {
                    id: startField
                    objectName: "promotionStart"
                    Layout.fillWidth: true
                    label: qsTr("Start Date")
                    withTime: true
                    date: page.current.dateStart()
                    firstDate: PromotionController.now()
                    lastDate: new Date(PromotionController.now().getTime() + 90 * 86400000)
                    onChanged: value => PromotionController.setDates(value, page.current.dateEnd())
                }
                DateFieldWidget {
                    objectName: "promotionEnd"
                    Layout.fillWidth: true
                    label: qsTr("End Date")
                    withTime: true
                    date: page.current.dateEnd()
                    firstDate: PromotionController.now()
                    lastDate: new Date(PromotionController.now().getTime() + 90 * 86400000)
                    onChanged: value => PromotionController.setDates(page.current.dateStart(), value)
                }
            }
            RowLayout {
                Layout.fillWidth: true
                TextField {
                    id: reduction
                    objectName: "promotionReduction"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Reduction")
                    text: String(page.current.reduction)
                    onTextEdited: {
                        const value = Math.abs(parseFloat(reduction.text))
                        if (!isNaN(value))
                            PromotionController.setReduction(value, page.current.reductionType)
                    }
                }
                ComboBox {
                    objectName: "promotionReductionType"
                    model: ["percentage", "amount"]
                    currentIndex: page.current.reductionType === "amount" ? 1 : 0
                    onActivated: index => PromotionController.setReduction(page.current.reduction,
                                                                           index === 1 ? "amount" : "percentage")
                }
            }
            Switch {
                objectName: "promotionFlash"
                text: qsTr("Flash sale")
                checked: page.current.isFlash
                onToggled: PromotionController.setFlags(checked, page.current.onlyFollowers, page.current.onlyCustomers)
            }
            Switch {
                objectName: "promotionCustomers"
                text: qsTr("For customers only")
                checked: page.current.onlyCustomers
                onToggled: PromotionController.setFlags(page.current.isFlash, page.current.onlyFollowers, checked)
            }
            Switch {
                objectName: "promotionFollowers"
                text: qsTr("For followers only")
                checked: page.current.onlyFollowers
                onToggled: PromotionController.setFlags(page.current.isFlash, checked, page.current.onlyCustomers)
            }
        }
    }

    Component {
        id: itemsView
        ColumnLayout {
            spacing: 6
            Label {
                text: qsTr("Items")
                font.bold: true
            }
            Repeater {
                model: {
                    page.current
                    return PromotionController.items()
                }
                delegate: RowLayout {
                    id: itemRow
                    required property promotionProduct modelData
                    objectName: "promotionItem_" + itemRow.modelData.type + "_" + PromotionController.itemTypeIdOf(itemRow.modelData)
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: itemRow.modelData.getTitle()
                        elide: Text.ElideRight
                    }
                    Button {
                        flat: true
                        text: qsTr("Remove")
                        Material.foreground: Material.Red
                        onClicked: PromotionController.toggleItem(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), "")
                    }
                }
            }
        }
    }

    WorkflowConfirm {
        id: saveDialog
        objectName: "promotionSaveDialog"
        question: qsTr("Do you want to save the promotion?")
        actionText: qsTr("Proceed")
        onConfirmed: PromotionController.save()
    }
    WorkflowConfirm {
        id: deleteDialog
        objectName: "promotionFormDeleteDialog"
        title: qsTr("Confirm deletion")
        question: qsTr("Are you sure to delete this promotion?")
        actionText: qsTr("Proceed")
        onConfirmed: PromotionController.remove(PromotionController.idOf(page.current))
    }

    BottomSheet {
        id: addSheet
        objectName: "promotionAddSheet"
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                spacing: 0
                TabBar {
                    id: pickers
                    Layout.fillWidth: true
                    TabButton {
                        text: qsTr("Add products")
                    }
                    TabButton {
                        text: qsTr("Add Categories")
                    }
                }
                Repeater {
                    model: pickers.currentIndex === 0 ? DataController.sells : null
                    delegate: ItemDelegate {
                        id: sellRow
                        required property sell record
                        objectName: "promotionPickSell_" + PromotionController.sellTypeIdOf(sellRow.record)
                        Layout.fillWidth: true
                        text: sellRow.record.getTitle()
                        highlighted: {
                            page.current
                            return PromotionController.hasItem(sellRow.record.type, PromotionController.sellTypeIdOf(sellRow.record))
                        }
                        onClicked: PromotionController.toggleItem(sellRow.record.type, PromotionController.sellTypeIdOf(sellRow.record),
                                                                  sellRow.record.getTitle())
                    }
                }
                Repeater {
                    model: pickers.currentIndex === 1 ? SellController.categories : []
                    delegate: CategoryTilesWidget {
                        id: categoryRow
                        required property category modelData
                        Layout.fillWidth: true
                        category: categoryRow.modelData
                        selectedCategories: {
                            page.current
                            return PromotionController.chosenCategories()
                        }
                        onAdded: record => PromotionController.toggleItem("type", TileRules.categoryId(record), record.name)
                        onRemoved: record => PromotionController.toggleItem("type", TileRules.categoryId(record), record.name)
                    }
                }
            }
        }
    }
}
