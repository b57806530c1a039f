import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// qmllint disable unqualified

// The sheet a buy control opens: the add-to-cart panel, and once a line is
// saved the shopping list ("Place Order", "Negotiate Delivery Fee", the
// basket's carts, folded).
BottomSheet {
    id: sheet
    objectName: "addToCartSheet"

    property var product: null
    property var collection: null
    property var shop: null
    property bool added: false
    property string addedSubtitle: ""
    // The shop of the line just added, whose cart "Negotiate Delivery Fee"
    // talks about.
    property int addedShopId: 0

    // The conversation about the added line's cart, counted under the basket.
    function negotiateDeliveryFee() {
        for (let i = 0; i < GroupController.carts.length; ++i) {
            if (GroupController.cartShopId(i) === sheet.addedShopId) {
                ChatWidgetOpener.openCountedAs(GroupController.carts[i], GroupController.cartIdAt(i), "cart",
                    GroupController.cartGroupId)
                return
            }
        }
        console.warn("no cart of shop", sheet.addedShopId, "to negotiate about")
    }

    initialChildSize: added ? 0.9 : 0.7
    minChildSize: 0.6
    viewTitle: added ? qsTr("Shopping List") : ""
    hasViewAction: added
    onViewClicked: Shell.to("/cart")
    onClosed: sheet.added = false

    Connections {
        target: GroupController
        enabled: sheet.opened
        function onLineAdded(line, title, subtitle, image) {
            sheet.title = title
            sheet.addedSubtitle = subtitle
            sheet.addedShopId = line.shopId
            sheet.image = image
            sheet.added = true
            sheet.fraction = sheet.openFraction
        }
    }

    content: sheet.added ? shoppingList : panel

    Component {
        id: panel
        // 16 in from the sheet's sides, as its header (the sheet's loader
        // sizes what it loads to its own width).
        Item {
            implicitHeight: buyPanel.implicitHeight
            AddToCartWidget {
                id: buyPanel
                x: 16
                width: parent.width - 32
                product: sheet.product
                collection: sheet.collection
                shop: sheet.shop
                onLineRemoved: sheet.close()
            }
        }
    }

    Component {
        id: shoppingList
        Item {
            implicitHeight: listColumn.implicitHeight
            ColumnLayout {
                id: listColumn
                x: 16
                width: parent.width - 32
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    text: sheet.addedSubtitle
                    opacity: 0.7
                    wrapMode: Text.Wrap
                }
                Button {
                    objectName: "sheetPlaceOrder"
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Place Order")
                    onClicked: {
                        sheet.close()
                        GroupController.createOrders()
                    }
                }
                Button {
                    objectName: "sheetNegotiate"
                    Layout.fillWidth: true
                    text: qsTr("Negotiate Delivery Fee")
                    icon.source: DrawnImages.icon("chat", Themes.primary)
                    onClicked: {
                        sheet.close()
                        sheet.negotiateDeliveryFee()
                    }
                }
                MenuSeparator { Layout.fillWidth: true }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("Cart summary")
                    font.weight: Font.Medium
                }
                MenuSeparator { Layout.fillWidth: true }
                Repeater {
                    model: GroupController.carts
                    delegate: CartShopWidget {
                        required property var modelData
                        required property int index
                        Layout.fillWidth: true
                        cartIndex: index
                        record: modelData
                        expanded: false
                    }
                }
            }
        }
    }
}
