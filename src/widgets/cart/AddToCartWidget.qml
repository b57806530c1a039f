pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Core
import Quorvel.Widgets

// The add-to-cart panel: the vendor shops when there are several, the
// variants the chosen shop sells, the stock, the price line, the quantity,
// "Buy now" and, for an item in the basket, its removal; beside it the
// item's description and the chosen shop's listing text.
ColumnLayout {
    id: panel
    objectName: "addToCartWidget"

    property var product: null
    property var collection: null
    property var shop: null
    property var cartLine: null
    readonly property alias model: cartModel

    // The line left the basket after its confirmation: the sheet goes.
    signal lineRemoved()
    // "Buy now" sent the line.
    signal bought()

    spacing: 8

    AddToCartModel {
        id: cartModel
        product: panel.product
        collection: panel.collection
        shop: panel.shop
        cartLine: panel.cartLine
        Component.onCompleted: initState()
        // The sheet is made once and given each item as its button is pressed.
        onInputsChanged: initState()
    }

    TabBar {
        id: tabs
        objectName: "addToCartTabs"
        Layout.fillWidth: true
        TabButton { text: qsTr("Buy") }
        TabButton { text: qsTr("Description") }
        TabButton { text: qsTr("Vendor") }
        TabButton {
            objectName: "collectionProductsTab"
            visible: cartModel.isCollection
            width: visible ? implicitWidth : 0
            text: qsTr("Products")
        }
    }

    StackLayout {
        Layout.fillWidth: true
        currentIndex: tabs.currentIndex

        ColumnLayout {
            spacing: 8
            RowLayout {
                visible: cartModel.vendors.length > 1
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Buying from")
                    font.weight: Font.Medium
                }
                BottomWidget {
                    id: vendorFilter
                    objectName: "vendorFilter"
                    initialSize: 0.9
                    sheet: vendorSheet
                    Label { text: qsTr("Filter"); color: "#2196f3" }
                }
            }
            ListView {
                objectName: "vendorStrip"
                visible: cartModel.vendors.length > 1
                Layout.fillWidth: true
                Layout.preferredHeight: 70
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: cartModel.vendors
                delegate: Button {
                    id: vendor
                    required property var modelData
                    required property int index
                    readonly property shop record: modelData
                    objectName: "vendorCard"
                    width: 180
                    height: 64
                    checkable: false
                    highlighted: Number(vendor.modelData.id) === cartModel.chosenShopId
                    text: Helpers.asLabel(vendor.record.title + "\n" + Helpers.formatPrice(vendor.record.currencyCode, vendor.record.getPriceWithReduction()))
                    onClicked: panel.model.shopTap(vendor.index)
                    // The shop's head and business page, in a sheet.
                    ToolButton {
                        objectName: "vendorInfo"
                        Accessible.name: qsTr("About the shop")
                        anchors.top: parent.top
                        anchors.right: parent.right
                        width: 28
                        height: 28
                        padding: 2
                        contentItem: Icon { name: "infoOutline"; size: 16; color: Themes.primary }
                        onClicked: panel.openVendorInfo(vendor.index)
                    }
                }
            }
            RowLayout {
                visible: cartModel.variants.length > 0
                Layout.fillWidth: true
                Label {
                    objectName: "variantHeader"
                    Layout.fillWidth: true
                    text: qsTr("Variant")
                    font.weight: Font.Medium
                }
                BottomWidget {
                    id: variantFilter
                    objectName: "variantFilter"
                    initialSize: 0.9
                    sheet: variantSheet
                    Label { text: qsTr("Filter"); color: "#2196f3" }
                }
            }
            Label {
                visible: cartModel.variants.length > 0
                text: qsTr("Tap on a variant to select it")
                opacity: 0.7
            }
            ListView {
                objectName: "variantStrip"
                visible: cartModel.variants.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: cartModel.variants
                delegate: Button {
                    id: variantCard
                    required property var modelData
                    required property int index
                    readonly property var record: modelData
                    objectName: "variantCard"
                    width: 160
                    height: 54
                    highlighted: Number(variantCard.modelData.id) === cartModel.chosenVariantId
                    text: Helpers.asLabel(variantCard.record.getName())
                    onClicked: cartModel.variantTap(variantCard.index)
                }
            }
            Label {
                textFormat: Text.PlainText
                objectName: "stockLine"
                visible: cartModel.stock < 6
                text: qsTr("@quantity in stock").replace("@quantity", cartModel.stock)
                color: Themes.ink(cartModel.stock <= 0 ? "red" : "green", Material.theme === Material.Dark)
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    objectName: "priceLine"
                    Layout.fillWidth: true
                    text: cartModel.quantity + " x " + Helpers.formatPrice(cartModel.currency, cartModel.unitPrice)
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "priceTotal"
                    font.weight: Font.Bold
                    text: Helpers.formatPrice(cartModel.currency, cartModel.quantity * cartModel.unitPrice)
                }
            }
            Label {
                textFormat: Text.PlainText
                objectName: "flashSaleLine"
                visible: cartModel.flashQuantity > 0
                text: Translator.fillText(qsTr("@count available for flash sales"), { count: cartModel.flashLeft })
                color: Themes.ink(cartModel.flashLeft < 1 ? "red" : "green", Material.theme === Material.Dark)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                NumberStepper {
                    objectName: "quantityStepper"
                    minimum: 1
                    maximum: cartModel.stock > 0 ? cartModel.stock : -1
                    value: cartModel.quantity
                    onIncremented: (value) => cartModel.quantity = value
                    onDecremented: (value) => cartModel.quantity = value
                    onSubmitted: (value) => cartModel.quantity = value
                    onTyped: (value) => cartModel.quantity = value
                }
                Button {
                    objectName: "buyNow"
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Buy now")
                    icon.source: DrawnImages.icon("cart", "white")
                    onClicked: {
                        if (cartModel.buyNow())
                            panel.bought()
                    }
                }
                ToolButton {
                    objectName: "removeFromCart"
                    visible: cartModel.hasLine
                    text: "\u2715"
                    Accessible.name: qsTr("Remove")
                    palette.buttonText: "red"
                    onClicked: removeConfirm.open()
                }
            }
        }
        Label {
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: cartModel.description === "" ? " " : cartModel.description
        }
        ColumnLayout {
            spacing: 8
            ShopHead {
                objectName: "vendorHead"
                visible: cartModel.chosenShopId > 0
                shop: cartModel.chosenShop
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: cartModel.sellingDescription === "" ? " " : cartModel.sellingDescription
            }
        }
        // A collection's products, searched by title.
        FilterGridsWidget {
            objectName: "collectionProductsGrid"
            items: cartModel.collectionProducts
            crossAxisCount: 2
            searchLabel: qsTr("Search...")
            filter: (record, term) => record.title.toLowerCase().indexOf(term.toLowerCase()) >= 0
            listHeight: panel.Window.height > 0 ? panel.Window.height : 800
            itemBuilder: Component {
                Column {
                    id: cell
                    property var modelData
                    property int index
                    property bool selected
                    objectName: "collectionProductCell_" + index
                    width: 150
                    spacing: 4
                    ImageWidget { width: 150; height: 110; url: cell.modelData.getPhotoUrl() }
                    Label { textFormat: Text.PlainText; width: 150; text: cell.modelData.title; elide: Text.ElideRight }
                    Label {
                        textFormat: Text.PlainText
                        text: Helpers.formatPrice(cartModel.currency, cell.modelData.getPriceWithReduction())
                        font.bold: true
                    }
                }
            }
        }
    }

    // A vendor's information: its head with "View", which leaves for the
    // shop's page, and its business page in sheet form.
    function openVendorInfo(index: int) {
        cartModel.showVendor(index)
        vendorInfo.vendor = cartModel.vendors[index]
        vendorInfo.open()
    }
    BottomSheet {
        id: vendorInfo
        objectName: "vendorInfoSheet"
        property shop vendor
        showTop: false
        initialChildSize: 0.5
        Connections {
            target: Shell
            enabled: vendorInfo.opened
            function onNavigationRequested() { vendorInfo.close() }
        }
        content: Component {
            Column {
                width: vendorInfo.width
                RowLayout {
                    x: 16
                    width: parent.width - 32
                    spacing: 12
                    ShopHead {
                        shop: vendorInfo.vendor
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: vendorInfo.vendor.title
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Button {
                        objectName: "vendorInfoView"
                        flat: true
                        text: qsTr("View")
                        onClicked: {
                            vendorInfo.close()
                            Shell.to("/shops/" + DisplayRules.idOf(vendorInfo.vendor))
                        }
                    }
                }
                // Made at each opening, for the vendor then current, and
                // dropped at the close: a panel whose sheet is never opened
                // builds none.
                Loader {
                    id: businessPage
                    objectName: "vendorBusinessPage"
                    width: parent.width
                    Connections {
                        target: vendorInfo
                        function onAboutToShow() {
                            businessPage.setSource("qrc:/Quorvel/Shops/BusinessDetailsPage.qml",
                                { "bottomSheet": true, "width": vendorInfo.width, "pageHeight": vendorInfo.height })
                        }
                        function onClosed() { businessPage.source = "" }
                    }
                }
            }
        }
    }

    // The vendors and the variants, searched by name or by an exact price.
    function matchesPrice(price, term) {
        return /^[0-9]+$/.test(term) && Number(term) === price
    }
    Component {
        id: vendorSheet
        FilterListViewWidget {
            objectName: "vendorFilterList"
            items: panel.model.vendors
            listHeight: (panel.Window.height > 0 ? panel.Window.height : 800) * 0.8
            searchLabel: qsTr("Search for shops...")
            filter: (record, term) => record.title.toLowerCase().indexOf(term.toLowerCase()) >= 0
                || panel.matchesPrice(record.getPriceWithReduction(), term)
            itemBuilder: Component {
                ItemDelegate {
                    id: vendorRow
                    required property var modelData
                    required property int index
                    objectName: "vendorRow_" + index
                    width: parent ? parent.width : 300
                    highlighted: Number(modelData.id) === cartModel.chosenShopId
                    contentItem: RowLayout {
                        spacing: 12
                        ImageWidget { Layout.preferredWidth: 40; Layout.preferredHeight: 40; url: vendorRow.modelData.image }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Label { textFormat: Text.PlainText; text: vendorRow.modelData.title }
                            Label {
                                textFormat: Text.PlainText
                                visible: vendorRow.modelData.stock < 6
                                text: qsTr("@quantity in stock").replace("@quantity", vendorRow.modelData.stock)
                                color: Themes.ink(vendorRow.modelData.stock <= 0 ? "red" : "green", Material.theme === Material.Dark)
                            }
                        }
                        Label { textFormat: Text.PlainText; text: Helpers.formatPrice(vendorRow.modelData.currencyCode, vendorRow.modelData.getPriceWithReduction()) }
                    }
                    onClicked: {
                        vendorFilter.close()
                        cartModel.shopTapId(Number(modelData.id))
                    }
                }
            }
        }
    }
    Component {
        id: variantSheet
        FilterListViewWidget {
            objectName: "variantFilterList"
            items: panel.model.variants
            listHeight: (panel.Window.height > 0 ? panel.Window.height : 800) * 0.8
            searchLabel: qsTr("Search for variants...")
            filter: (record, term) => record.getName().toLowerCase().indexOf(term.toLowerCase()) >= 0
                || panel.matchesPrice(record.getPriceWithReduction(), term)
            itemBuilder: Component {
                ItemDelegate {
                    id: variantRow
                    required property var modelData
                    required property int index
                    objectName: "variantRow_" + index
                    width: parent ? parent.width : 300
                    highlighted: Number(modelData.id) === cartModel.chosenVariantId
                    contentItem: RowLayout {
                        spacing: 12
                        Label { textFormat: Text.PlainText; Layout.fillWidth: true; text: variantRow.modelData.getName() }
                        Label {
                            textFormat: Text.PlainText
                            visible: variantRow.modelData.stock < 6
                            text: qsTr("@quantity in stock").replace("@quantity", variantRow.modelData.stock)
                            color: Themes.ink(variantRow.modelData.stock <= 0 ? "red" : "green", Material.theme === Material.Dark)
                        }
                        Label { textFormat: Text.PlainText; text: Helpers.formatPrice(cartModel.currency, variantRow.modelData.getPriceWithReduction()) }
                    }
                    onClicked: {
                        variantFilter.close()
                        cartModel.variantTapId(Number(modelData.id))
                    }
                }
            }
        }
    }

    // Asked first: a stray tap must not empty a line of the basket.
    ConfirmDialog {
        id: removeConfirm
        objectName: "removeFromCartDialog"
        title: qsTr("Confirm remove")
        question: qsTr("Are you sure to remove product from cart?")
        onAccepted: {
            cartModel.removeFromCart()
            panel.lineRemoved()
        }
    }
}
