pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets
import QtQuick.Controls.Material

// One shop's cart of the basket: the shop, its lines (each removable), the
// amount due, the discounts agreed for the cart, the promo codes of the shop
// and, with `actions`, the row "Negotiate With Shop" / "Clear". Folded, only
// the shop and the amount show. A tap on a line opens it for editing in
// the buy sheet.
Pane {
    id: block
    objectName: "cartShopWidget"

    required property int cartIndex
    required property cart record
    property bool expanded: true
    property bool actions: true
    // The sheet this block sits in, closed too once a line is edited.
    property var hostSheet: null
    readonly property string currency: record.currencyCode
    readonly property var lines: GroupController.cartLines(cartIndex)

    // The discounts agreed for the cart came: the basket's cart already
    // subtracts them; a holder may take them for its own copy of the cart.
    signal discountsLoaded(var list)

    width: parent ? parent.width : 300
    padding: 10

    ColumnLayout {
        width: block.availableWidth
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            ImageWidget {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                url: GroupController.cartShopPhoto(block.cartIndex)
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                objectName: "cartShopTitle"
                text: GroupController.cartShopTitle(block.cartIndex)
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Label {
                textFormat: Text.PlainText
                objectName: "cartAmount"
                text: Helpers.formatPrice(block.currency, block.record.getTotal())
                font.weight: Font.Bold
            }
            ToolButton {
                objectName: "cartExpand"
                text: block.expanded ? "\u25B2" : "\u25BC"
                onClicked: block.expanded = !block.expanded
            }
        }
        Column {
            Layout.fillWidth: true
            spacing: 6
            // Empty, it takes no spacing, as the items it holds took none.
            visible: children.length > 1
            Repeater {
                model: block.expanded ? block.lines : []
                delegate: Item {
                    id: entry
                    required property var modelData
                    width: parent ? parent.width : 0
                    implicitHeight: row.implicitHeight
                    MouseArea {
                        objectName: "cartLineEdit"
                        anchors.fill: parent
                        // The buy sheet over the window, editing this line.
                        onClicked: BuySheets.editLine(entry, entry.modelData, block.hostSheet)
                    }
                RowLayout {
                    id: row
                    readonly property var modelData: entry.modelData
                    readonly property cartProduct line: modelData
                    width: entry.width
                    spacing: 8
                    ImageWidget {
                        Layout.preferredWidth: 36
                        Layout.preferredHeight: 36
                        url: GroupController.linePhoto(row.line)
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: GroupController.lineTitle(row.line)
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "lineVariant"
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: GroupController.lineVariantName(row.line)
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "linePrice"
                            text: row.modelData.quantity + " x " + Helpers.formatPrice(block.currency, row.line.price)
                            opacity: 0.7
                            font.pixelSize: 12
                        }
                        Column {
                            Layout.fillWidth: true
                            spacing: 0
                            Repeater {
                                model: GroupController.lineSubProducts(row.line)
                                delegate: Label {
                                    textFormat: Text.PlainText
                                    required property string modelData
                                    objectName: "lineSubProduct"
                                    width: parent ? parent.width : 0
                                    text: modelData
                                    font.pixelSize: 12
                                    elide: Text.ElideRight
                                }
                            }
                        }
                        // The line may be paid on delivery at its quantity.
                        Label {
                            objectName: "lineCashOnDelivery"
                            visible: GroupController.lineCanCod(row.line)
                            text: "\u2714 " + qsTr("Payment On Delivery")
                            color: Themes.ink("green", Material.theme === Material.Dark)
                            font.pixelSize: 12
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "lineTotal"
                        text: Helpers.formatPrice(block.currency, row.line.totalPrice)
                        font.weight: Font.Bold
                    }
                    Label {
                        text: "\u203A"
                        font.pixelSize: 20
                        opacity: 0.6
                    }
                    ToolButton {
                        objectName: "removeLine"
                        text: "\u2715"
                        Accessible.name: qsTr("Remove")
                        onClicked: {
                            removeConfirm.line = row.line
                            removeConfirm.open()
                        }
                    }
                }
                }
            }
        }
        // Built while the block is open only: opening it again asks for
        // both lists anew.
        BoundLoader {
            Layout.fillWidth: true
            active: block.expanded
            visible: active
            sourceComponent: DiscountsWidget {
                record: block.record
                onLoaded: list => {
                    GroupController.setCartDiscounts(block.cartIndex, list)
                    block.discountsLoaded(list)
                }
            }
        }
        BoundLoader {
            Layout.fillWidth: true
            active: block.expanded
            visible: active
            sourceComponent: DiscountWidget {
                record: block.record
            }
        }
        RowLayout {
            visible: block.expanded && block.actions
            Layout.fillWidth: true
            Button {
                objectName: "negotiateWithShop"
                text: qsTr("Negotiate With Shop")
                // The conversation with the shop about this cart.
                onClicked: ChatWidgetOpener.open(block.record, GroupController.cartIdAt(block.cartIndex), "cart")
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "clearCart"
                text: qsTr("Clear")
                onClicked: clearConfirm.open()
            }
        }
    }

    // A line leaves the basket only once the buyer confirmed.
    ConfirmDialog {
        id: removeConfirm
        objectName: "removeLineDialog"
        property cartProduct line
        title: qsTr("Confirm remove")
        question: qsTr("Are you sure to remove product from cart?")
        onAccepted: GroupController.removeLine(removeConfirm.line)
    }

    Dialog {
        id: clearConfirm
        objectName: "clearDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm remove")
        Label {
            width: 280
            text: qsTr("Are you sure you want to empty the carts?")
            wrapMode: Text.Wrap
        }
        footer: DialogButtons {
            Button {
                objectName: "clearCancel"
                flat: true
                text: qsTr("Cancel")
                onClicked: clearConfirm.reject()
            }
            Button {
                objectName: "clearConfirm"
                highlighted: true
                text: qsTr("Confirm")
                onClicked: clearConfirm.accept()
            }
        }
        // Closed first, then the cart goes (and this block with it).
        property bool confirmed: false
        onAccepted: clearConfirm.confirmed = true
        onClosed: {
            if (!clearConfirm.confirmed)
                return
            clearConfirm.confirmed = false
            const cartId = GroupController.cartIdAt(block.cartIndex)
            Qt.callLater(() => GroupController.clearCart(cartId))
        }
    }
}
