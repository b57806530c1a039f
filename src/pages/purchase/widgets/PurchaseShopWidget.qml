import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The body is made by the card's loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

// A purchase's card: its supplier (or reference), status and amount; once
// unfolded its lines, the supplies received against it, its dates, total
// and staff, and the buttons its state and the rights allow: edit, cancel,
// the next step, a new supply, the reception's confirmation, view and share.
// The page's card (`expanded`) shows no buttons: the page has its own.
ExpandableCard {
    id: card
    objectName: "purchaseCard"

    required property purchase record
    property bool expanded: false
    property bool showLinks: true
    // "New Supply" on a validated purchase, where the caller allows it.
    property bool canAddSupply: true

    signal cancelAsked(purchase record)
    signal stepAsked(purchase record)

    unfolded: card.expanded
    title: card.record.getTitle()
    subtitle: card.record.getSubTitle()
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: PurchaseController.amountText(card.record)

    details: Component {
        ColumnLayout {
            spacing: 6
            Label {
                objectName: "purchaseCardReference"
                Layout.fillWidth: true
                visible: PurchaseController.supplierName(card.record).length > 0
                text: qsTr("Ref: #") + card.record.reference
                color: "grey"
            }
            Label {
                visible: PurchaseController.linesOf(card.record).length > 0
                text: qsTr("Items")
                font.bold: true
            }
            Repeater {
                model: PurchaseController.linesOf(card.record)
                delegate: RowLayout {
                    id: line
                    required property purchaseProduct modelData
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: line.modelData.getTitle()
                        maximumLineCount: card.expanded ? 4 : 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                    Label {
                        text: PurchaseController.lineText(card.record, line.modelData)
                    }
                    Label {
                        text: PurchaseController.priceText(card.record, line.modelData.totalAmount)
                        font.bold: true
                    }
                }
            }
            Label {
                visible: PurchaseController.batchesOf(card.record).length > 0
                text: qsTr("Supplies")
                font.bold: true
            }
            Repeater {
                model: PurchaseController.batchesOf(card.record)
                delegate: Label {
                    id: supply
                    required property batch modelData
                    objectName: "purchaseCardSupply"
                    Layout.fillWidth: true
                    text: "#" + supply.modelData.reference
                }
            }
            Label {
                text: qsTr("Purchase Date") + ": " + PurchaseController.dateText(card.record.createdDate())
                color: "grey"
            }
            Label {
                text: qsTr("Delivery Date") + ": " + PurchaseController.dateText(card.record.deliveryAtDate())
                color: "grey"
            }
            Label {
                objectName: "purchaseCardTotal"
                text: qsTr("Purchase total") + ": "
                      + PurchaseController.priceText(card.record, card.record.totalAmount + card.record.transport)
                font.bold: true
            }
            Label {
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                color: "grey"
                text: qsTr("Created by") + ": " + PurchaseController.staffName(card.record, "creator") + "   "
                      + qsTr("Validated by") + ": " + PurchaseController.staffName(card.record, "validator")
            }
            Flow {
                Layout.fillWidth: true
                visible: !card.expanded
                spacing: 6
                Button {
                    objectName: "purchaseEdit"
                    visible: PurchaseController.canEdit(card.record)
                    flat: true
                    text: qsTr("Edit")
                    onClicked: PurchaseController.edit(card.record)
                }
                Button {
                    objectName: "purchaseCancel"
                    visible: PurchaseController.canCancel(card.record)
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: card.cancelAsked(card.record)
                }
                Button {
                    objectName: "purchaseStep"
                    visible: PurchaseController.canStep(card.record)
                    highlighted: true
                    text: card.record.getActionText()
                    onClicked: card.stepAsked(card.record)
                }
                Button {
                    objectName: "purchaseNewSupply"
                    visible: card.canAddSupply && PurchaseController.statusOf(card.record) === 1
                             && PurchaseController.serverIdOf(card.record) > 0 && BatchController.can("create")
                    highlighted: true
                    text: qsTr("New Supply")
                    onClicked: BatchController.newSupplyFrom(card.record)
                }
                // The reception is recorded nowhere yet: "Continue" only
                // closes the dialog.
                ConfirmReceptionWidget {
                    objectName: "purchaseConfirmReception"
                    visible: PurchaseController.showsReception(card.record)
                    reference: card.record.reference
                    byBuyer: PurchaseController.isOwnUser(card.record)
                }
                Button {
                    objectName: "purchaseView"
                    visible: card.showLinks && PurchaseController.serverIdOf(card.record) > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to(PurchaseController.pageRoute(card.record))
                }
                Button {
                    objectName: "purchaseShare"
                    visible: card.showLinks && PurchaseController.serverIdOf(card.record) > 0
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(PurchaseController.shareLink(card.record), "")
                }
            }
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "purchaseCardSharePopup"
    }
}
