import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records

// The bar at the foot of a shop's pages for those who may edit the shop:
// what its sections changed reaches the server only from here. A new shop
// shows the seller's agreement and its switch at every width, and is sent
// only once the switch is on; a saved shop not verified yet offers "Submit
// for verification". A shop saved for the first time then opens its
// business page. On wider windows a saved shop's business actions stand at
// the bar's end: a new order for those who may create one, new products
// (from pictures or empty) and a new collection of the shop; the product
// form's save keeps a new product in the shop's list.
Pane {
    id: bar
    objectName: "shopSaveBar"

    readonly property shop shop: ShopController.currentShop
    readonly property bool fresh: bar.shop.id === 0
    readonly property bool verifiable: bar.shop.id >= 1 && bar.shop.status < 1
    readonly property bool phone: (bar.Window.window ? bar.Window.window.width : bar.width) < 600

    // Only a saved shop can be submitted.
    component VerifyButton: Button {
        text: qsTr("Submit for verification")
        flat: true
        readonly property shop current: ShopController.currentShop
        enabled: current.id !== 0
    }

    Material.elevation: 6

    VerifyShopDialog {
        id: verifyDialog
    }
    ShopBoard {
        id: board
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4
        Label {
            objectName: "sellerAgreementLink"
            visible: bar.fresh
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            text: qsTr("Seller's agreement")
            color: Material.accent
            font.underline: true
            TapHandler {
                onTapped: Helpers.openLink(ShopController.sellerAgreementAddress(), true, true)
            }
        }
        Switch {
            objectName: "sellerAgreementSwitch"
            visible: bar.fresh
            Layout.fillWidth: true
            padding: 0
            text: qsTr("I have read and I accept the seller's agreement.")
            checked: ShopController.agreementAccepted
            onToggled: ShopController.agreementAccepted = checked
        }
        VerifyButton {
            objectName: "verifyShopTop"
            visible: bar.phone && bar.verifiable
            Layout.fillWidth: true
            onClicked: verifyDialog.open()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: bar.phone ? 12 : 10
            Button {
                objectName: "saveShopButton"
                Layout.fillWidth: bar.phone
                text: qsTr("Save")
                highlighted: true
                onClicked: ShopController.saveCurrentShop()
            }
            VerifyButton {
                objectName: "verifyShopInline"
                visible: bar.phone ? bar.fresh && bar.shop.status < 1 : bar.verifiable
                onClicked: verifyDialog.open()
            }
            Item {
                visible: !bar.phone
                Layout.fillWidth: true
            }
            // A shop not saved yet has no orders, products or collections.
            RowLayout {
                objectName: "saveBarActions"
                visible: !bar.phone && bar.shop.id > 0
                spacing: 8
                Button {
                    objectName: "saveBarNewOrder"
                    visible: board.canCreateOrder
                    text: qsTr("New Order")
                    highlighted: true
                    onClicked: board.newOrder()
                }
                HomeProductActions {
                    names: "saveBar"
                    color: Themes.primary
                    shopId: bar.shop.id
                }
            }
        }
    }
}
