pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Tiles
import Quorvel.Widgets

// The detail list under (or beside) the stage: the product's values one line
// each, the owner's edit marks opening their editors, then the copy action,
// the collections and the vendors.
ColumnLayout {
    id: list
    objectName: "productDetailList"

    required property ProductDetails details
    // The product the page was opened with: the copy and the link lines.
    required property product pageProduct
    readonly property product current: list.details.product
    readonly property bool owner: list.details.owner
    readonly property bool buyer: !list.details.owner

    // The page the list is on: the copy action leaves it (or closes its
    // sheet) first, and the variants line opens its variants page.
    required property ProductDetailsPage host

    spacing: 0

    // The priced attribute values of a saved product that is no service.
    readonly property bool attributesShown: !list.current.isService && list.details.canAddVariant
                                            && list.details.productId > 0
    // The attribute the editor's sheet works on (-1: a new one).
    property int editedAttribute: -1
    function editAttribute(index: int) {
        list.editedAttribute = index
        attributeSheet.open()
    }

    function money(amount) {
        return Helpers.formatPrice(list.current.currencyCode, amount)
    }

    ContactUsWidget {
        objectName: "contactBlock"
        visible: list.details.hasShop
        Layout.fillWidth: true
        shop: list.details.shop
        message: list.details.contactMessage
    }

    // The orders count and the review summary, side by side.
    RowLayout {
        visible: list.details.orderProductsCount > 0 || list.pageProduct.rating > 0
        Layout.fillWidth: true
        Layout.margins: 12
        spacing: 8
        Label {
            textFormat: Text.PlainText
            objectName: "ordersCount"
            visible: list.details.orderProductsCount > 0
            Layout.fillWidth: true
            text: (list.details.orderProductsCount === 1 ? qsTr("@count order") : qsTr("@count orders")).replace("@count", list.details.orderProductsCount)
            font.weight: Font.Light
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        BoundLoader {
            objectName: "reviewSummary"
            active: list.pageProduct.rating > 0
            visible: active
            sourceComponent: ReviewWidget {
                review: ReviewApp.reviewFor(list.pageProduct, list.details.productId, "product")
                record: list.pageProduct
                mode: "text"
            }
        }
    }

    DetailRow {
        objectName: "nameRow"
        Layout.fillWidth: true
        iconName: "edit"
        label: qsTr("Product name")
        value: list.details.shownTitle
        valueLines: 1
        mark: list.owner ? "edit" : ""
        pressable: list.owner
        onTapped: nameSheet.open()
        onMarkTapped: nameSheet.open()
    }
    MenuSeparator { Layout.fillWidth: true }

    DetailRow {
        objectName: "priceRow"
        Layout.fillWidth: true
        iconName: "cart"
        label: qsTr("Product price")
        value: list.money(list.current.getPriceWithReduction())
        struck: list.current.getPriceWithReduction() !== list.current.price ? list.money(list.current.price) : ""
        mark: list.owner ? "edit" : ""
        pressable: list.owner
        onTapped: priceSheet.open()
        onMarkTapped: priceSheet.open()
    }
    // The divider, and the stock when the stock widget shows it.
    ColumnLayout {
        visible: !list.current.isService && list.details.productId >= 1 && list.details.shopId > 0
        Layout.fillWidth: true
        MenuSeparator { Layout.fillWidth: true }
        StockWidget {
            objectName: "stockRow"
            Layout.leftMargin: 12
            buttonType: "list"
            canEdit: false
            level: list.details.stock
            stockableId: list.details.productId
            shopId: list.details.shopId
        }
    }
    MenuSeparator { Layout.fillWidth: true }

    DetailRow {
        objectName: "descriptionRow"
        Layout.fillWidth: true
        iconName: "edit"
        label: qsTr("Description")
        value: list.details.shownDescription
        mark: list.owner ? "edit" : ""
        onTapped: descriptionText.open()
        onMarkTapped: descriptionSheet.open()
    }

    MenuSeparator {
        visible: !list.current.isService && list.details.canAddVariant
        Layout.fillWidth: true
    }
    DetailRow {
        objectName: "variantsRow"
        visible: !list.current.isService && list.details.canAddVariant
        Layout.fillWidth: true
        iconName: "category"
        label: qsTr("Variants")
        value: list.details.variantsText
        mark: "forward"
        onTapped: list.host.openVariants()
        onMarkTapped: list.host.openVariants()
    }

    // The product's priced attribute values, each opening its editor, then
    // a new one; the product must be on the server to hold them.
    Repeater {
        model: list.attributesShown ? list.details.attributeLines : []
        delegate: DetailRow {
            id: attributeRow
            required property var modelData
            readonly property productAttributeLine line: modelData
            objectName: "attributeRow_" + attributeRow.line.index
            Layout.fillWidth: true
            iconName: "category"
            label: attributeRow.line.name
            value: attributeRow.line.text
            mark: "edit"
            onTapped: list.editAttribute(attributeRow.line.index)
            onMarkTapped: list.editAttribute(attributeRow.line.index)
        }
    }
    DetailRow {
        objectName: "addAttributeRow"
        visible: list.attributesShown
        Layout.fillWidth: true
        iconName: "category"
        label: qsTr("Add attribute")
        mark: "forward"
        onTapped: list.editAttribute(-1)
        onMarkTapped: list.editAttribute(-1)
    }

    MenuSeparator {
        visible: list.details.canAddFeatures
        Layout.fillWidth: true
    }
    DetailRow {
        objectName: "editorFeaturesRow"
        visible: list.details.canAddFeatures
        Layout.fillWidth: true
        iconName: "category"
        label: qsTr("Features")
        value: list.details.featuresText.length > 0 ? list.details.featuresText : qsTr("Tap to select product features")
        mark: "forward"
        onTapped: featuresSheet.open()
        onMarkTapped: featuresSheet.open()
    }
    MenuSeparator {
        visible: !list.current.isService && list.details.canAddFeatures
        Layout.fillWidth: true
    }

    DetailRow {
        objectName: "ownerCategoriesRow"
        visible: list.owner
        Layout.fillWidth: true
        iconName: "category"
        label: qsTr("Categories")
        value: list.details.categoriesText.length > 0 ? list.details.categoriesText
                                                     : qsTr("Tap to select one or more categories")
        mark: "edit"
        onTapped: categoriesSheet.open()
        onMarkTapped: categoriesSheet.open()
    }
    DetailRow {
        objectName: "buyerFeaturesRow"
        visible: list.buyer
        Layout.fillWidth: true
        iconName: "category"
        label: qsTr("Features")
        value: list.details.featuresText
        mark: "forward"
        onTapped: featuresCard.open()
        onMarkTapped: featuresCard.open()
    }
    DetailRow {
        objectName: "buyerCategoriesRow"
        visible: list.buyer
        Layout.fillWidth: true
        iconName: "category"
        label: qsTr("Categories")
        value: list.details.categoriesText
        mark: "forward"
        onTapped: categoriesCard.open()
        onMarkTapped: categoriesCard.open()
    }

    ColumnLayout {
        visible: list.pageProduct.link.length > 0 || list.owner
        Layout.fillWidth: true
        spacing: 0
        MenuSeparator { Layout.fillWidth: true }
        DetailRow {
            objectName: "linkRow"
            Layout.fillWidth: true
            iconName: "globe"
            label: qsTr("Product link")
            value: qsTr("Visit website")
            mark: list.owner ? "edit" : ""
            // Only web addresses open outside the program.
            onTapped: if (ProductController.canOpenLink(list.pageProduct.link)) Helpers.openLink(list.pageProduct.link, true)
            onMarkTapped: linkSheet.open()
        }
    }

    ColumnLayout {
        visible: list.pageProduct.youtubeLink.length > 0 || (list.owner && list.details.userHasShops)
        Layout.fillWidth: true
        spacing: 0
        MenuSeparator { Layout.fillWidth: true }
        DetailRow {
            objectName: "videoRow"
            Layout.fillWidth: true
            iconName: "camera"
            label: qsTr("Video about your product")
            value: qsTr("Watch video.")
            mark: list.owner ? "forward" : ""
            onTapped: if (ProductController.canOpenLink(list.pageProduct.youtubeLink)) Helpers.openLink(list.pageProduct.youtubeLink, true)
            onMarkTapped: videoSheet.open()
        }
    }

    MenuSeparator { Layout.fillWidth: true }

    DetailRow {
        objectName: "copyRow"
        visible: list.details.signedIn
        Layout.fillWidth: true
        iconName: "copy"
        label: qsTr("Copy this to my products")
        onTapped: {
            ProductController.copyToMyProducts(list.pageProduct)
            list.host.leave()
        }
    }

    ColumnLayout {
        visible: list.details.productId < 1 ? list.owner : (list.details.collections.length > 0 || list.owner)
        Layout.fillWidth: true
        MenuSeparator { Layout.fillWidth: true }
        ProductTilesRow {
            objectName: "collectionsBlock"
            Layout.fillWidth: true
            title: qsTr("Product collections")
            tiles: list.details.collections
            canSelect: list.owner
            canOpenSelection: true
            onSelectRequested: CollectionController.chooseProductCollections()
            onOpened: index => Router.to("/collections/" + list.details.collections[index].id)
            onMoved: (from, to) => list.details.moveCollection(from, to)
        }
    }

    ColumnLayout {
        visible: list.details.productId < 1 || list.details.vendors.length === 0 ? list.owner : true
        Layout.fillWidth: true
        MenuSeparator { Layout.fillWidth: true }
        ProductTilesRow {
            objectName: "vendorsBlock"
            Layout.fillWidth: true
            title: qsTr("Vendors")
            tiles: list.details.vendors
            tileWidth: 100
            showCaption: false
            canSelect: list.owner
            canOpenSelection: true
            onSelectRequested: list.details.chooseVendors()
            onOpened: index => Router.to("/shops/" + list.details.vendors[index].id)
            onMoved: (from, to) => list.details.moveVendor(from, to)
        }
    }

    // The product's reviews, once it has a rating.
    ColumnLayout {
        visible: list.pageProduct.rating > 0
        Layout.fillWidth: true
        MenuSeparator { Layout.fillWidth: true }
        BoundLoader {
            objectName: "reviewsList"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            active: list.pageProduct.rating > 0
            sourceComponent: ReviewsWidget {
                review: ReviewApp.reviewFor(list.pageProduct, list.details.productId, "product")
                mode: "text"
            }
        }
    }

    Item { Layout.preferredHeight: 70 }

    // The sheets, opened by the lines above.
    LazySheet { id: nameSheet; objectName: "nameSheet"; sheet: Component { ProductNameEditor { part: "title" } } }
    LazySheet { id: descriptionSheet; sheet: Component { ProductNameEditor { part: "description" } } }
    LazySheet { id: priceSheet; objectName: "priceSheet"; sheet: Component { ProductPriceEditor {} } }
    LazySheet { id: categoriesSheet; objectName: "categoriesSheet"; sheet: Component { ProductCategoriesPanel {} } }
    LazySheet { id: featuresSheet; sheet: Component { ProductFeaturesPanel {} } }
    LazySheet { id: featuresCard; draggable: false; sheet: Component { ProductFeaturesPanel {} } }
    LazySheet {
        id: categoriesCard
        draggable: false
        initialSize: 0.5
        sheet: Component {
            Label { textFormat: Text.PlainText; objectName: "categoryNamesSheet"; text: list.details.categoriesText; wrapMode: Text.Wrap; padding: 12 }
        }
    }
    LazySheet {
        id: descriptionText
        draggable: false
        sheet: Component { Label { textFormat: Text.PlainText; text: list.details.shownDescription; wrapMode: Text.Wrap; padding: 12 } }
    }
    LazySheet {
        id: attributeSheet
        objectName: "attributeSheet"
        sheet: Component {
            AttributeFormWidget {
                id: editor
                width: parent ? parent.width : 390
                height: implicitHeight
                Component.onCompleted: list.details.setUpAttributeForm(editor.form, list.editedAttribute)
                Connections {
                    target: editor.form
                    function onSaved(attribute) {
                        list.details.keepAttribute(list.editedAttribute, attribute)
                        attributeSheet.close()
                    }
                    function onDeleted(attribute) {
                        list.details.dropAttribute(list.editedAttribute, attribute)
                        attributeSheet.close()
                    }
                }
            }
        }
    }
    LazySheet { id: linkSheet; draggable: false; initialSize: 0.5; sheet: Component { ProductTextEditor { field: "link" } } }
    LazySheet { id: videoSheet; draggable: false; initialSize: 0.5; sheet: Component { ProductTextEditor { field: "view" } } }
}
