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
    readonly property alias model: cartModel

    // The line left the basket after its confirmation: the sheet goes.
    signal lineRemoved()

    spacing: 8

    AddToCartModel {
        id: cartModel
        product: panel.product
        collection: panel.collection
        shop: panel.shop
        Component.onCompleted: initState()
        // The sheet is made once and given each item as its button is pressed.
        onInputsChanged: initState()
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
                visible: cartModel.vendors.length > 1
                text: qsTr("Buying from")
                font.weight: Font.Medium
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
                    text: vendor.record.title + "\n" + Helpers.formatPrice(vendor.record.currencyCode, vendor.record.getPriceWithReduction())
                    onClicked: cartModel.shopTap(vendor.index)
                }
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
                    text: variantCard.record.getName()
                    onClicked: cartModel.variantTap(variantCard.index)
                }
            }
            Label {
                objectName: "stockLine"
                visible: cartModel.stock < 6
                text: qsTr("@quantity in stock").replace("@quantity", cartModel.stock)
                color: cartModel.stock <= 0 ? "red" : "green"
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    objectName: "priceLine"
                    Layout.fillWidth: true
                    text: cartModel.quantity + " x " + Helpers.formatPrice(cartModel.currency, cartModel.unitPrice)
                }
                Label {
                    objectName: "priceTotal"
                    font.weight: Font.Bold
                    text: Helpers.formatPrice(cartModel.currency, cartModel.quantity * cartModel.unitPrice)
                }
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
                    onClicked: cartModel.buyNow()
                }
                ToolButton {
                    objectName: "removeFromCart"
                    visible: cartModel.hasLine
                    text: "\u2715"
                    palette.buttonText: "red"
                    onClicked: removeConfirm.open()
                }
            }
        }
        Label {
            wrapMode: Text.Wrap
            text: cartModel.description === "" ? " " : cartModel.description
        }
        Label {
            wrapMode: Text.Wrap
            text: cartModel.sellingDescription === "" ? " " : cartModel.sellingDescription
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
