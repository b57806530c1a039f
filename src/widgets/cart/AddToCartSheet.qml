pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The sheet a buy control opens: the add-to-cart panel, and once a line is
// saved the shopping list ("Place Order", "Negotiate Delivery Fee", the
// basket's carts, folded).
BottomSheet {
    id: sheet
    objectName: "addToCartSheet"

    property var product: null
    property var collection: null
    property var shop: null
    // The basket line being edited (a tap on a cart line), else null.
    property var cartLine: null
    // The sheet the tapped line sits in, which "Buy now" and a removal
    // close as well; null on a page.
    property var hostSheet: null
    property bool added: false
    property string addedSubtitle: ""
    // The shop of the line just added, whose cart "Negotiate Delivery Fee"
    // talks about.
    property int addedShopId: 0

    function takeHeader(model) {
        sheet.itemTitle = model.title
        sheet.itemPhoto = model.photo
        sheet.itemRoute = model.pageRoute
        sheet.itemPromotion = model.promotion
        sheet.itemCountdown = model.countdown
    }

    function leaveHost() {
        if (sheet.hostSheet)
            sheet.hostSheet.close()
    }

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

    // The item's header until a line is added: its picture, its name and
    // "View", which opens its page.
    property string itemTitle: ""
    property string itemPhoto: ""
    property string itemRoute: ""
    property promotion itemPromotion
    property bool itemCountdown: false

    initialChildSize: added ? 0.9 : 0.7
    minChildSize: 0.6
    property string addedTitle: ""
    property string addedImage: ""
    title: added ? sheet.addedTitle : sheet.itemTitle
    // Under the name, a promotion's time left, as the item's tiles show it.
    subTitle: !sheet.added && sheet.itemCountdown ? countdownBadge : null
    image: added ? sheet.addedImage : sheet.itemPhoto
    viewTitle: added ? qsTr("Shopping List") : qsTr("View")
    hasViewAction: added || sheet.itemRoute !== ""
    onViewClicked: {
        const route = sheet.added ? "/cart" : sheet.itemRoute
        sheet.close()
        Shell.to(route)
    }
    onClosed: sheet.added = false

    // A page opened from the sheet (the countdown's promotion, a vendor's
    // shop) shows above it only once the sheet is gone.
    Connections {
        target: Shell
        enabled: sheet.opened
        function onNavigationRequested() { sheet.close() }
    }

    Component {
        id: countdownBadge
        Item {
            implicitHeight: countdown.implicitHeight + 4
            CountdownWidget {
                id: countdown
                objectName: "sheetCountdown"
                y: 4
                promotion: sheet.itemPromotion
                decoration: CountdownDecoration {
                    color: "#E91E63"
                    radius: 8
                    textColor: "white"
                    padding: 4
                }
            }
        }
    }

    Connections {
        target: GroupController
        enabled: sheet.opened
        function onLineAdded(line, title, subtitle, image) {
            sheet.addedTitle = title
            sheet.addedSubtitle = subtitle
            sheet.addedShopId = line.shopId
            sheet.addedImage = image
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
                cartLine: sheet.cartLine
                onBought: sheet.leaveHost()
                onLineRemoved: {
                    sheet.close()
                    sheet.leaveHost()
                }
                Component.onCompleted: sheet.takeHeader(buyPanel.model)
                Connections {
                    target: buyPanel.model
                    function onStateChanged() { sheet.takeHeader(buyPanel.model) }
                }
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
                    textFormat: Text.PlainText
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
                Column {
                    Layout.fillWidth: true
                    spacing: 8
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: GroupController.carts
                        delegate: CartShopWidget {
                            required property var modelData
                            required property int index
                            width: parent ? parent.width : 0
                            cartIndex: index
                            record: modelData
                            expanded: false
                            hostSheet: sheet
                        }
                    }
                }
            }
        }
    }
}
