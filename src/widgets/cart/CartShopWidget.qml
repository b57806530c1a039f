import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// qmllint disable unqualified

// One shop's cart of the basket: the shop, its lines (each removable), the
// amount due, the promo codes of the shop and, with `actions`, the row
// "Negotiate With Shop" / "Clear". Folded, only the shop and the amount show.
Pane {
    id: block
    objectName: "cartShopWidget"

    required property int cartIndex
    required property cart record
    property bool expanded: true
    property bool actions: true
    readonly property string currency: record.currencyCode
    readonly property var lines: GroupController.cartLines(cartIndex)

    signal negotiate(int cartIndex)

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
                Layout.fillWidth: true
                objectName: "cartShopTitle"
                text: GroupController.cartShopTitle(block.cartIndex)
                font.weight: Font.Bold
                elide: Text.ElideRight
            }
            Label {
                objectName: "cartAmount"
                text: Helpers.formatPrice(block.currency, block.record.getTotal())
                font.weight: Font.Bold
            }
            ToolButton {
                text: block.expanded ? "\u25B2" : "\u25BC"
                onClicked: block.expanded = !block.expanded
            }
        }
        Repeater {
            model: block.expanded ? block.lines : []
            delegate: RowLayout {
                id: row
                required property var modelData
                readonly property cartProduct line: modelData
                Layout.fillWidth: true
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
                        Layout.fillWidth: true
                        text: GroupController.lineTitle(row.line)
                        elide: Text.ElideRight
                    }
                    Label {
                        text: row.modelData.quantity + " x " + Helpers.formatPrice(block.currency, row.line.price)
                        opacity: 0.7
                        font.pixelSize: 12
                    }
                }
                Label { text: Helpers.formatPrice(block.currency, row.line.totalPrice) }
                ToolButton {
                    objectName: "removeLine"
                    text: "\u2715"
                    onClicked: GroupController.removeLine(row.line)
                }
            }
        }
        RowLayout {
            visible: block.expanded
            Layout.fillWidth: true
            Button {
                objectName: "promoCodes"
                text: qsTr("Promo code")
                flat: true
                onClicked: {
                    GroupController.loadCodes(GroupController.cartShopId(block.cartIndex))
                    codes.open()
                }
            }
            Item { Layout.fillWidth: true }
        }
        RowLayout {
            visible: block.expanded && block.actions
            Layout.fillWidth: true
            Button {
                objectName: "negotiateWithShop"
                text: qsTr("Negotiate With Shop")
                onClicked: block.negotiate(block.cartIndex)
            }
            Item { Layout.fillWidth: true }
            Button {
                objectName: "clearCart"
                text: qsTr("Clear")
                onClicked: GroupController.clearCart(GroupController.cartIdAt(block.cartIndex))
            }
        }
    }

    // The shop's promo codes; a tap applies one to this cart.
    Popup {
        id: codes
        objectName: "codesPopup"
        parent: Overlay.overlay
        modal: true
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 40 : 300, 420)
        height: Math.min(parent ? parent.height * 0.6 : 300, 400)
        ListView {
            anchors.fill: parent
            clip: true
            model: GroupController.codes
            delegate: ItemDelegate {
                id: codeRow
                required property var modelData
                readonly property code record: modelData
                objectName: "codeRow"
                width: ListView.view.width
                text: codeRow.record.title + "  -" + codeRow.record.reduction
                      + (codeRow.record.reductionType === "amount" ? " " + block.currency : "%")
                onClicked: {
                    codes.close()
                    GroupController.applyCodeTo(codeRow.record, block.cartIndex)
                }
            }
        }
    }
}
