import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A supply's card: its reference, supplier, status and amount; once
// unfolded its lines with their branches and expiry dates (coloured when
// expired or near), its dates, total and staff, and the buttons its state
// and the rights allow: edit, cancel, the next step, view and share. The
// page's card (`expanded`) shows no buttons: the page has its own.
ExpandableCard {
    id: card
    objectName: "batchCard"

    required property batch record
    property bool expanded: false
    property bool showLinks: true
    // The supply's lines; left out where the card is one of a purchase's.
    property bool showItems: true

    signal cancelAsked(batch record)
    signal stepAsked(batch record)

    unfolded: card.expanded
    title: BatchController.titleOf(card.record)
    subtitle: BatchController.hasPurchase(card.record) ? BatchController.purchaseOf(card.record).getTitle() : ""
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: BatchController.amountText(card.record)

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    details: Component {
        ColumnLayout {
            id: bodyRoot
            readonly property BatchShopWidget host: card as BatchShopWidget // qmllint disable unqualified
            spacing: 6
            Label {
                visible: bodyRoot.host.showItems && BatchController.linesOf(bodyRoot.host.record).length > 0
                text: qsTr("Items")
                font.bold: true
            }
            // Unbound like the file's other components (Qt 6.4's loaders and sheets
            // cannot build bound ones), the linter cannot follow the file's ids into
            // these rows: those lines switch it off.
            Repeater {
                model: bodyRoot.host.showItems ? BatchController.linesOf(bodyRoot.host.record) : []
                delegate: ColumnLayout {
                    id: line
                    readonly property BatchShopWidget host: card as BatchShopWidget // qmllint disable unqualified
                    required property batchProduct modelData
                    Layout.fillWidth: true
                    spacing: 0
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: line.modelData.getTitle()
                            elide: Text.ElideRight
                        }
                        Label {
                            text: BatchController.lineText(line.host.record, line.modelData)
                        }
                        Label {
                            text: BatchController.priceText(line.host.record, line.modelData.totalAmount)
                            font.bold: true
                        }
                    }
                    Label {
                        objectName: "batchCardExpiry"
                        visible: BatchController.hasExpiry(line.modelData)
                        text: "Exp: " + BatchController.expiryText(line.modelData) + "  "
                              + BatchController.branchName(line.modelData)
                        color: BatchController.expiryColor(line.modelData).length > 0
                               ? BatchController.expiryColor(line.modelData) : "grey"
                    }
                }
            }
            Label {
                text: qsTr("Arrival Date") + ": " + BatchController.dateText(bodyRoot.host.record.arrivalAtDate())
                color: "grey"
            }
            Label {
                text: qsTr("Created by") + ": " + BatchController.staffName(bodyRoot.host.record, "creator") + "   "
                      + qsTr("Validated by") + ": " + BatchController.staffName(bodyRoot.host.record, "validator")
                color: "grey"
            }
            Flow {
                Layout.fillWidth: true
                visible: !bodyRoot.host.expanded
                spacing: 6
                Button {
                    objectName: "batchEdit"
                    visible: BatchController.canEdit(bodyRoot.host.record)
                    flat: true
                    text: qsTr("Edit")
                    onClicked: BatchController.edit(bodyRoot.host.record)
                }
                Button {
                    objectName: "batchCancel"
                    visible: BatchController.canCancel(bodyRoot.host.record)
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: bodyRoot.host.cancelAsked(bodyRoot.host.record)
                }
                Button {
                    objectName: "batchStep"
                    visible: BatchController.canStep(bodyRoot.host.record)
                    highlighted: true
                    text: BatchController.stepText(bodyRoot.host.record)
                    onClicked: bodyRoot.host.stepAsked(bodyRoot.host.record)
                }
                Button {
                    objectName: "batchView"
                    visible: bodyRoot.host.showLinks && BatchController.serverIdOf(bodyRoot.host.record) > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to(BatchController.pageRoute(bodyRoot.host.record))
                }
                Button {
                    objectName: "batchShare"
                    visible: bodyRoot.host.showLinks && BatchController.serverIdOf(bodyRoot.host.record) > 0
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(BatchController.shareLink(card.record), "") // qmllint disable unqualified
                }
            }
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "supplyCardSharePopup"
    }
}
