pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Promotions
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Tiles
import Quorvel.Widgets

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
    readonly property var languages: SettingController.languages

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
        Accessible.name: qsTr("Delete")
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
                Accessible.name: qsTr("View")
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

            // Two columns of equal width, whatever their contents ask.
            BoundLoader {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                visible: !page.narrow || tabs.currentIndex === 0
                sourceComponent: details
            }
            BoundLoader {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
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
            // The banner of the current language; the badge opens the
            // sheet of every language's banner.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 200
                ImageWidget {
                    objectName: "promotionBanner"
                    anchors.fill: parent
                    url: page.current.photoUrl
                    zoomable: true
                    errorWidget: NotFoundWidget {}
                }
                RoundButton {
                    objectName: "promotionBannerEdit"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 8
                    text: "\u{1F4F7}"
                    Accessible.name: qsTr("Edit")
                    onClicked: bannerSheet.open()
                }
            }
            Repeater {
                model: page.languages
                delegate: TextField {
                    id: nameField
                    required property var modelData
                    objectName: "promotionName_" + nameField.modelData.code
                    Layout.fillWidth: true
                    placeholderText: Helpers.asText(qsTr("Name") + " " + nameField.modelData.title)
                    text: PromotionController.revision >= 0 ? PromotionController.text("name", nameField.modelData.code) : ""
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
                    placeholderText: Helpers.asText(qsTr("Description") + " " + descriptionField.modelData.title)
                    text: PromotionController.revision >= 0 ? PromotionController.text("description", descriptionField.modelData.code) : ""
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
                    // Written from the promotion only while nobody types in
                    // it, so that "12." can become "12.5".
                    Component.onCompleted: reduction.text = String(page.current.reduction)
                    Connections {
                        target: PromotionController
                        function onPromotionChanged() {
                            if (!reduction.activeFocus)
                                reduction.text = String(page.current.reduction)
                        }
                    }
                    onTextEdited: PromotionController.typeReduction(reduction.text)
                }
                // Shown as written in every language.
                Label {
                    text: qsTr("Reduction type")
                }
                Button {
                    objectName: "promotionReductionAmount"
                    text: "Amount"
                    highlighted: page.current.reductionType === "amount"
                    onClicked: PromotionController.setReduction(page.current.reduction, "amount")
                }
                Button {
                    objectName: "promotionReductionPercentage"
                    text: "Percentage"
                    highlighted: page.current.reductionType === "percentage"
                    onClicked: PromotionController.setReduction(page.current.reduction, "percentage")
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
            Switch {
                objectName: "promotionStatus"
                text: qsTr("Status")
                checked: page.current.status > 0
                onToggled: PromotionController.setStatus(checked)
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
            TextField {
                objectName: "promotionItemSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                onTextEdited: PromotionController.itemSearchTerm = text
            }
            Label {
                objectName: "promotionItemsEmpty"
                visible: PromotionController.revision >= 0 ? PromotionController.items().length === 0 : false
                text: qsTr("No items yet: add products or categories.")
                color: Material.secondaryTextColor
            }
            // A positioner, not a layout: rows come and go as the search
            // and the toggles change them.
            Column {
                id: itemRows
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    // Rows are kept while their count stays, so that a field
                    // being typed in keeps its focus; each reads its item afresh.
                    model: PromotionController.revision >= 0 ? PromotionController.shownCount() : 0
                    delegate: ColumnLayout {
                        id: itemRow
                        required property int index
                        readonly property promotionProduct modelData: PromotionController.revision >= 0
                            ? PromotionController.shownItemAt(itemRow.index) : PromotionController.shownItemAt(-1)
                        readonly property string key: itemRow.modelData.type + "_" + PromotionController.itemTypeIdOf(itemRow.modelData)
                        objectName: "promotionItem_" + itemRow.key
                        width: itemRows.width
                        spacing: 4
                        RowLayout {
                            Layout.fillWidth: true
                            ImageWidget {
                                visible: DataController.showImages
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                url: itemRow.modelData.getPhoto()
                                errorWidget: NotFoundWidget {}
                            }
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: itemRow.modelData.getTitle()
                                maximumLineCount: 2
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 20
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 3
                                Label {
                                    text: qsTr("Reduction")
                                }
                                NumberStepper {
                                    objectName: "price-" + itemRow.modelData.type + "-" + PromotionController.itemTypeIdOf(itemRow.modelData)
                                    Layout.fillWidth: true
                                    value: itemRow.modelData.reduction
                                    onTyped: v => PromotionController.setItemReduction(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                    onSubmitted: v => PromotionController.setItemReduction(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                    onIncremented: v => PromotionController.setItemReduction(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                    onDecremented: v => PromotionController.setItemReduction(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.preferredWidth: 2
                                Label {
                                    text: qsTr("Max Quantity")
                                }
                                NumberStepper {
                                    objectName: "quantity-" + itemRow.modelData.type + "-" + PromotionController.itemTypeIdOf(itemRow.modelData)
                                    Layout.fillWidth: true
                                    value: PromotionController.itemQuantityOf(itemRow.modelData)
                                    onTyped: v => PromotionController.setItemQuantity(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                    onSubmitted: v => PromotionController.setItemQuantity(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                    onIncremented: v => PromotionController.setItemQuantity(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                    onDecremented: v => PromotionController.setItemQuantity(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), v)
                                }
                            }
                        }
                        Button {
                            objectName: "promotionItemRemove_" + itemRow.key
                            flat: true
                            text: qsTr("Remove")
                            font.bold: true
                            Material.foreground: Material.Red
                            onClicked: PromotionController.toggleItem(itemRow.modelData.type, PromotionController.itemTypeIdOf(itemRow.modelData), "")
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: Material.dividerColor
                        }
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

    StorePageSource {
        id: storedOffers
        kind: "sell"
        shopId: PromotionController.shopIdOf(page.current)
    }
    PromotionOffers {
        id: offers
    }

    PromotionBannerSheet {
        id: bannerSheet
        languages: page.languages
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
                        objectName: "promotionAddProducts"
                        text: qsTr("Add products")
                    }
                    TabButton {
                        objectName: "promotionAddCategories"
                        text: qsTr("Add Categories")
                    }
                }
                // The shop's offers, paged from the server (from the store
                // offline); a product with variants lists them under it.
                ScannerPage {
                    id: offerScanner
                    objectName: "promotionOfferScanner"
                    title: qsTr("Scan")
                    cancelText: qsTr("Cancel")
                    qrOnly: false
                    onFinished: code => (offersLoader.item as SelectTilesWidget).scanned(code)
                }
                BoundLoader {
                    id: offersLoader
                    Layout.fillWidth: true
                    active: pickers.currentIndex === 0
                    visible: active
                    sourceComponent: SelectTilesWidget {
                        objectName: "promotionOffers"
                        kind: "sell"
                        searchPath: "/sells"
                        query: ({ "shop_id": String(PromotionController.shopIdOf(page.current)), "per_page": "50",
                                  "my": "true" })
                        pageSource: DataController.mode === 2 ? storedOffers : null
                        filter: offers.filter
                        showLoadMore: true
                        canScan: true
                        listHeight: addSheet.screenHeight * 0.65
                        items: PromotionController.heldOffers()
                        onDecoded: rows => PromotionController.keepOffers(rows)
                        onScanRequested: offerScanner.open()
                        itemBuilder: ColumnLayout {
                            id: offer
                            required property sell record
                            required property int index
                            property bool selected: false
                            readonly property var variants: PromotionController.variantsOf(offer.record)
                            readonly property bool chosen: PromotionController.revision >= 0 ? PromotionController.sellChosen(offer.record) : false
                            objectName: "promotionOffer_" + offer.index
                            spacing: 0
                            RowLayout {
                                Layout.fillWidth: true
                                ItemDelegate {
                                    objectName: "promotionOfferRow_" + offer.index
                                    Layout.fillWidth: true
                                    highlighted: offer.variants.length === 0 && offer.chosen
                                    icon.source: offer.record.getPhoto()
                                    icon.color: "transparent"
                                    text: Helpers.asLabel(offer.record.getTitle()) + "  "
                                          + Helpers.formatPrice(offer.record.getCurrency(), offer.record.price)
                                    onClicked: {
                                        if (offer.variants.length === 0)
                                            PromotionController.toggleSell(offer.record)
                                    }
                                }
                                Button {
                                    objectName: "promotionOfferAll_" + offer.index
                                    visible: offer.variants.length > 0
                                    flat: !offer.chosen
                                    highlighted: offer.chosen
                                    text: qsTr("Select All")
                                    onClicked: PromotionController.toggleSell(offer.record)
                                }
                            }
                            Column {
                                Layout.fillWidth: true
                                spacing: 0
                                Repeater {
                                    model: offer.variants
                                    delegate: ItemDelegate {
                                        id: variantRow
                                        required property variant modelData
                                        required property int index
                                        objectName: "promotionVariant_" + offer.index + "_" + variantRow.index
                                        width: parent ? parent.width : 0
                                        leftPadding: 40
                                        highlighted: PromotionController.revision >= 0 ? PromotionController.variantChosen(offer.record, variantRow.index) : false
                                        text: Helpers.asLabel(variantRow.modelData.name + "  "
                                              + Helpers.formatPrice(offer.record.getCurrency(), variantRow.modelData.price))
                                        onClicked: PromotionController.toggleVariant(offer.record, variantRow.index)
                                    }
                                }
                            }
                        }
                    }
                }
                // The shop's categories, paged from the server (never from
                // the store), starting from those the program knows; each
                // page joins the program's categories.
                BoundLoader {
                    Layout.fillWidth: true
                    active: pickers.currentIndex === 1
                    visible: active
                    sourceComponent: SelectTilesWidget {
                        objectName: "promotionCategories"
                        readonly property string shopText: String(PromotionController.shopIdOf(page.current))
                        kind: "category"
                        searchPath: "/types"
                        query: ({ "shop": shopText, "shop_id": shopText, "with_count": "1" })
                        searchLabel: qsTr("Search...")
                        showLoadMore: true
                        listHeight: addSheet.screenHeight * 0.65
                        items: SellController.categoryList()
                        matchOn: ["name"]
                        onComplete: records => SellController.keepCategories(records)
                        itemBuilder: Component {
                            CategoryTilesWidget {
                                property var record
                                property int index
                                property bool selected
                                category: record
                                selectedCategories: PromotionController.revision >= 0 ? PromotionController.chosenCategories() : []
                                contentHeight: addSheet.screenHeight * 0.65
                                onAdded: picked => PromotionController.toggleItem("type", TileRules.categoryId(picked), picked.name)
                                onRemoved: picked => PromotionController.toggleItem("type", TileRules.categoryId(picked), picked.name)
                            }
                        }
                    }
                }
            }
        }
    }
}
