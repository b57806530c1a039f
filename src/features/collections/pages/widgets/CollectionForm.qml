pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Core
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Tiles
import Quorvel.Widgets

// The collection's details: photos, the shop's contact card, orders and
// rating, then one card of title, categories and description and, for a
// shop's bundle, the shop, price and stock. Each block is the display and,
// for those who may edit, the door to its editor in a sheet; every edit
// changes the current collection in place, and the page's Save sends it.
ScrollView {
    id: form
    objectName: "collectionForm"

    property collection record
    // Who may edit the collection: the title (`editable`, the controller's
    // rule) and everything else (`canEdit`, the record's own rule).
    property bool editable: false
    readonly property bool canEdit: form.record.canEdit()
    // The shop section is left out for a collection seen through a wish.
    property bool showShop: true
    // What steps the photo slider on.
    property SlideClock clock: SlideClock {}
    readonly property bool hasShopId: CollectionController.collectionShopId > 0
    readonly property real sheetHeight: form.Window.height > 0 ? form.Window.height : 800
    readonly property double reducedPrice: form.record.getPriceWithReduction()
    readonly property int orderCount: CollectionController.collectionOrders
    readonly property int stockLevel: CollectionController.collectionStock

    clip: true
    contentWidth: availableWidth

    ColumnLayout {
        width: form.availableWidth
        spacing: 8

        CollectionSlider {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            clock: form.clock
        }
        // A shop's bundle: the buyer reaches the shop about it.
        ContactUsWidget {
            objectName: "collectionContact"
            visible: CollectionController.collectionHasShop
            Layout.fillWidth: true
            shop: CollectionController.collectionShop
            message: qsTr("I saw your collection *@product* on Quorvel @link").replace("@product", form.record.title)
                .replace("@link", CollectionController.shareLink(form.record))
        }
        RowLayout {
            objectName: "collectionOrdersRow"
            visible: form.orderCount > 0 || form.record.rating > 0
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Label {
                textFormat: Text.PlainText
                objectName: "collectionOrders"
                visible: form.orderCount > 0
                Layout.fillWidth: true
                text: Translator.fillText(form.orderCount === 1 ? qsTr("@count order") : qsTr("@count orders"), { count: form.orderCount })
                font.weight: Font.Light
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
            }
            ReviewWidget {
                objectName: "collectionRating"
                visible: form.record.rating > 0
                review: ReviewApp.reviewFor(form.record, CollectionController.collectionId, "collection")
                record: form.record
                mode: "text"
            }
        }

        Pane {
            objectName: "collectionFormCard"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Material.elevation: 1
            padding: 12

            ColumnLayout {
                width: parent.width
                spacing: 8

                // The title: one for a wish list, one per language for a
                // shop's bundle.
                // Those who may not edit it tap its hashtags and links.
                DescriptionWidget {
                    objectName: "collectionTitle"
                    visible: !form.editable && form.record.title !== ""
                    Layout.fillWidth: true
                    text: form.record.title
                    trimLength: 60
                    alignment: Text.AlignLeft
                    font: Qt.font({ pixelSize: 18, bold: true })
                    linksLive: !form.canEdit
                }
                BottomWidget {
                    id: titleBlock
                    objectName: "collectionTitleBlock"
                    visible: form.editable
                    Layout.fillWidth: true
                    initialSize: 0.9
                    sheet: titleEditor
                    DescriptionWidget {
                        objectName: "collectionTitle"
                        visible: form.record.title !== ""
                        width: titleBlock.width
                        text: form.record.title
                        trimLength: 60
                        alignment: Text.AlignLeft
                        font: Qt.font({ pixelSize: 18, bold: true })
                        linksLive: false
                    }
                    Label {
                        objectName: "collectionTitleHint"
                        visible: form.record.title === ""
                        width: titleBlock.width
                        text: qsTr("Tap to enter a collection title")
                        font.bold: true
                        font.pixelSize: 20
                        wrapMode: Text.Wrap
                    }
                }

                BottomWidget {
                    id: categoriesBlock
                    objectName: "collectionCategoriesBlock"
                    visible: CollectionController.collectionCategories.length > 0 || form.canEdit
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    initialSize: 0.9
                    sheet: form.canEdit ? categoriesEditor : null
                    Label {
                        textFormat: Text.PlainText
                        objectName: "collectionCategories"
                        width: categoriesBlock.width
                        wrapMode: Text.Wrap
                        text: CollectionController.collectionCategories.length === 0
                            ? qsTr("Tap to select one or more categories")
                            : CollectionController.collectionCategoryNames
                        font.pixelSize: 14
                        font.weight: CollectionController.collectionCategories.length === 0 ? Font.Light : Font.Normal
                    }
                }

                // A viewer's tap on the text opens it whole; on a hashtag,
                // the listing search.
                DescriptionWidget {
                    objectName: "collectionDescription"
                    visible: !form.canEdit && form.record.description !== ""
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    text: form.record.description
                    trimLength: 60
                    alignment: Text.AlignLeft
                }
                BottomWidget {
                    id: descriptionBlock
                    objectName: "collectionDescriptionBlock"
                    visible: form.canEdit
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    initialSize: 0.5
                    sheet: descriptionEditor
                    DescriptionWidget {
                        objectName: "collectionDescription"
                        visible: form.record.description !== ""
                        width: descriptionBlock.width
                        text: form.record.description
                        trimLength: 60
                        alignment: Text.AlignLeft
                        linksLive: false
                    }
                    Label {
                        objectName: "collectionDescriptionHint"
                        visible: form.record.description === ""
                        width: descriptionBlock.width
                        text: qsTr("Tap to add a description to your collection")
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        // Whose bundle it is, what it costs and how many are left.
        Pane {
            objectName: "collectionShopSection"
            visible: form.showShop && form.hasShopId
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Material.elevation: 1
            padding: 12

            ColumnLayout {
                width: parent.width
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    ShopHead {
                        objectName: "collectionShopHead"
                        Layout.fillWidth: true
                        shop: CollectionController.collectionShop
                    }
                    BottomWidget {
                        id: shopBlock
                        objectName: "collectionShopArrow"
                        Accessible.name: CollectionController.collectionId > 0 ? qsTr("Shop") : qsTr("Select a shop")
                        visible: form.canEdit
                        draggable: CollectionViews.userShops().length > 0 || CollectionController.collectionHasShop
                        initialSize: 0.9
                        sheet: CollectionController.collectionId > 0 ? null : shopPicker
                        // A saved collection keeps its shop: the arrow
                        // opens the shop's page instead.
                        onTapped: {
                            if (CollectionController.collectionId > 0)
                                Router.to("/shops/" + CollectionController.collectionShopId)
                        }
                        Label {
                            objectName: "collectionShopButton"
                            text: "›"
                            font.pixelSize: 26
                            color: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                        }
                    }
                }
                MenuSeparator { Layout.fillWidth: true }

                BottomWidget {
                    id: priceBlock
                    objectName: "collectionPriceBlock"
                    Layout.fillWidth: true
                    initialSize: 0.9
                    sheet: form.canEdit ? priceEditor : null
                    RowLayout {
                        width: priceBlock.width
                        spacing: 12
                        Label { text: "💰"; font.pixelSize: 20 }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label { text: qsTr("Price"); font.bold: true }
                            // What a buyer pays, as charged, and the full
                            // price struck through.
                            Row {
                                objectName: "collectionPriceLine"
                                visible: form.record.price !== 0
                                spacing: 8
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "collectionPriceShown"
                                    font.bold: true
                                    text: Helpers.formatPrice(form.record.currencyCode, form.reducedPrice)
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "collectionFullPriceShown"
                                    visible: form.reducedPrice !== form.record.price
                                    font.pixelSize: 12
                                    font.strikeout: true
                                    text: Helpers.formatPrice(form.record.currencyCode, form.record.price)
                                }
                            }
                            Label {
                                objectName: "collectionPriceHint"
                                visible: form.record.price === 0 && form.canEdit
                                text: qsTr("Tap to enter a collection price")
                            }
                        }
                        Label { text: "›"; color: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark); font.pixelSize: 22 }
                    }
                }
                MenuSeparator { Layout.fillWidth: true }

                StockWidget {
                    objectName: "collectionStock"
                    visible: CollectionController.collectionId > 0
                    Layout.fillWidth: true
                    buttonType: "list"
                    stockableType: "collection"
                    stockableId: CollectionController.collectionId
                    shopId: CollectionController.collectionShopId
                    level: form.stockLevel
                    canEdit: CollectionController.collectionShop.canEdit() && Helpers.can("edit", "Stock")
                }
            }
        }
    }

    // ---- The editors ----------------------------------------------------------------

    Component {
        id: titleEditor
        ColumnLayout {
            objectName: "collectionTitleEditor"
            spacing: 8
            TextFieldWidget {
                objectName: "collectionTitleField"
                visible: !form.hasShopId
                Layout.fillWidth: true
                label: qsTr("Collection title")
                name: "title"
                initialValue: form.record.title
                maxLines: 3
                hashtags: true
                onChanged: text => CollectionController.editTitle(text)
            }
            Repeater {
                model: form.hasShopId ? SettingController.languages : []
                TextFieldWidget {
                    required property var modelData
                    Layout.fillWidth: true
                    label: modelData.title
                    name: "title_" + modelData.code
                    initialValue: CollectionController.titleIn(modelData.code)
                    maxLines: 3
                    hashtags: true
                    onChanged: text => CollectionController.editTitleIn(modelData.code, text)
                }
            }
        }
    }

    Component {
        id: descriptionEditor
        ColumnLayout {
            objectName: "collectionDescriptionEditor"
            spacing: 8
            TextFieldWidget {
                visible: !form.hasShopId
                Layout.fillWidth: true
                label: qsTr("Description")
                name: "description"
                initialValue: form.record.description
                maxLines: 5
                keyboardType: "multiline"
                onChanged: text => CollectionController.editDescription(text)
            }
            Repeater {
                model: form.hasShopId ? SettingController.languages : []
                TextFieldWidget {
                    required property var modelData
                    Layout.fillWidth: true
                    label: modelData.title
                    name: "info_" + modelData.code
                    initialValue: CollectionController.descriptionIn(modelData.code)
                    maxLines: 5
                    keyboardType: "multiline"
                    onChanged: text => CollectionController.editDescriptionIn(modelData.code, text)
                }
            }
        }
    }

    Component {
        id: categoriesEditor
        SelectTilesWidget {
            objectName: "collectionCategorySelector"
            readonly property string shopText: String(CollectionController.collectionShopId)
            kind: "category"
            searchPath: "/types"
            query: ({ shop: shopText, shop_id: shopText, section: "main", with_count: "1" })
            searchLabel: qsTr("Search...")
            showLoadMore: true
            listHeight: form.sheetHeight * 0.65
            selectedItems: CollectionController.collectionCategories
            items: CollectionViews.shopCategories(form.record)
            matchOn: ["name"]
            onComplete: records => CollectionViews.keepCategories(records)
            itemBuilder: Component {
                CategoryTilesWidget {
                    property var record
                    property int index
                    property bool selected
                    category: record
                    selectedCategories: CollectionController.collectionCategories
                    contentHeight: form.sheetHeight * 0.65
                    onAdded: picked => CollectionController.toggleCollectionCategory(picked)
                    onRemoved: picked => {
                        if (CollectionController.collectionHasCategory(TileRules.categoryId(picked)))
                            CollectionController.toggleCollectionCategory(picked)
                    }
                }
            }
        }
    }

    Component {
        id: priceEditor
        ColumnLayout {
            objectName: "collectionPriceEditor"
            spacing: 8
            PriceCalculatorWidget {
                Layout.fillWidth: true
                price: form.record.price
                costPrice: form.record.costPrice
                profit: form.record.profit
                reduction: form.record.reduction
                profitType: form.record.profitType
                reductionType: form.record.reductionType
                onChanged: (p, c, pr, r, pt, rt) => CollectionController.editPrices(p, c, pr, r, pt, rt)
            }
            // What the shop takes for it, as charged.
            RowLayout {
                visible: CollectionController.collectionHasShop
                Layout.fillWidth: true
                Label { text: qsTr("Revenue"); font.bold: true; Layout.fillWidth: true }
                Label {
                    textFormat: Text.PlainText
                    objectName: "collectionRevenue"
                    text: Helpers.formatPrice(form.record.currencyCode, form.reducedPrice)
                }
            }
        }
    }

    Component {
        id: shopPicker
        SelectTilesWidget {
            objectName: "collectionShopPicker"
            kind: "shop"
            searchLabel: qsTr("Search...")
            listHeight: form.sheetHeight * 0.45
            items: CollectionViews.userShops()
            matchOn: ["title"]
            itemBuilder: Component {
                ItemDelegate {
                    id: shopChoice
                    property var record
                    property int index
                    property bool selected
                    objectName: "collectionShopChoice_" + index
                    width: parent ? parent.width : 300
                    contentItem: RowLayout {
                        spacing: 12
                        ImageWidget {
                            Layout.preferredWidth: 40
                            Layout.preferredHeight: 40
                            url: shopChoice.record.image
                            borderRadius: 5
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "collectionShopChoiceTitle"
                            text: shopChoice.record.title
                            Layout.fillWidth: true
                        }
                    }
                    onClicked: {
                        CollectionController.chooseShop(record)
                        shopBlock.close()
                    }
                }
            }
        }
    }
}
