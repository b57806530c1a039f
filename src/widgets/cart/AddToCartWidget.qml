import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Widgets

// qmllint disable unqualified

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
    readonly property alias model: state

    spacing: 8

    AddToCartModel {
        id: state
        product: panel.product
        collection: panel.collection
        shop: panel.shop
        Component.onCompleted: initState()
    }

    TabBar {
        id: tabs
        Layout.fillWidth: true
        TabButton { text: qsTr("Buy") }
        TabButton { text: qsTr("Description") }
        TabButton { text: qsTr("Vendor") }
    }

    StackLayout {
        Layout.fillWidth: true
        currentIndex: tabs.currentIndex

        ColumnLayout {
            spacing: 8
            Label {
                visible: state.vendors.length > 1
                text: qsTr("Buying from")
                font.weight: Font.Medium
            }
            ListView {
                objectName: "vendorStrip"
                visible: state.vendors.length > 1
                Layout.fillWidth: true
                Layout.preferredHeight: 70
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: state.vendors
                delegate: Button {
                    id: vendor
                    required property var modelData
                    required property int index
                    readonly property shop record: modelData
                    objectName: "vendorCard"
                    width: 180
                    height: 64
                    checkable: false
                    highlighted: vendor.record.id === state.chosenShopId
                    text: vendor.record.title + "\n" + Helpers.formatPrice(vendor.record.currencyCode, vendor.record.getPriceWithReduction())
                    onClicked: state.shopTap(vendor.index)
                }
            }
            ListView {
                objectName: "variantStrip"
                visible: state.variants.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 60
                orientation: ListView.Horizontal
                spacing: 8
                clip: true
                model: state.variants
                delegate: Button {
                    id: variantCard
                    required property var modelData
                    required property int index
                    readonly property var record: modelData
                    objectName: "variantCard"
                    width: 160
                    height: 54
                    highlighted: variantCard.record.id === state.chosenVariantId
                    text: variantCard.record.getName()
                    onClicked: state.variantTap(variantCard.index)
                }
            }
            Label {
                objectName: "stockLine"
                visible: state.stock < 6
                text: qsTr("@quantity in stock").replace("@quantity", state.stock)
                color: state.stock <= 0 ? "red" : "green"
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "priceLine"
                    Layout.fillWidth: true
                    text: state.quantity + " x " + Helpers.formatPrice(state.currency, Helpers.calculateNumber(state.unitPrice))
                }
                Label {
                    objectName: "priceTotal"
                    font.weight: Font.Bold
                    text: Helpers.formatPrice(state.currency, Helpers.calculateNumber(state.quantity * state.unitPrice))
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                NumberStepper {
                    objectName: "quantityStepper"
                    minimum: 1
                    maximum: state.stock > 0 ? state.stock : -1
                    value: state.quantity
                    onIncremented: (value) => state.quantity = value
                    onDecremented: (value) => state.quantity = value
                    onSubmitted: (value) => state.quantity = value
                    onTyped: (value) => state.quantity = value
                }
                Button {
                    objectName: "buyNow"
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Buy now")
                    icon.source: DrawnImages.icon("cart", "white")
                    onClicked: state.buyNow()
                }
                ToolButton {
                    objectName: "removeFromCart"
                    visible: state.hasLine
                    text: "\u2715"
                    palette.buttonText: "red"
                    onClicked: state.removeFromCart()
                }
            }
        }
        Label {
            wrapMode: Text.Wrap
            text: state.description === "" ? " " : state.description
        }
        Label {
            wrapMode: Text.Wrap
            text: state.sellingDescription === "" ? " " : state.sellingDescription
        }
    }
}
