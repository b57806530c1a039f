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
            spacing: 6
            Label {
                visible: card.showItems && BatchController.linesOf(card.record).length > 0 // qmllint disable unqualified
                text: qsTr("Items")
                font.bold: true
            }
            // Unbound like the file's other components (Qt 6.4's loaders and sheets
            // cannot build bound ones), the linter cannot follow the file's ids into
            // these rows: those lines switch it off.
            Repeater {
                model: card.showItems ? BatchController.linesOf(card.record) : [] // qmllint disable unqualified
                delegate: ColumnLayout {
                    id: line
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
                            text: BatchController.lineText(card.record, line.modelData) // qmllint disable unqualified
                        }
                        Label {
                            text: BatchController.priceText(card.record, line.modelData.totalAmount) // qmllint disable unqualified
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
                text: qsTr("Arrival Date") + ": " + BatchController.dateText(card.record.arrivalAtDate()) // qmllint disable unqualified
                color: "grey"
            }
            Label {
                text: qsTr("Created by") + ": " + BatchController.staffName(card.record, "creator") + "   " // qmllint disable unqualified
                      + qsTr("Validated by") + ": " + BatchController.staffName(card.record, "validator")
                color: "grey"
            }
            Flow {
                Layout.fillWidth: true
                visible: !card.expanded // qmllint disable unqualified
                spacing: 6
                Button {
                    objectName: "batchEdit"
                    visible: BatchController.canEdit(card.record) // qmllint disable unqualified
                    flat: true
                    text: qsTr("Edit")
                    onClicked: BatchController.edit(card.record) // qmllint disable unqualified
                }
                Button {
                    objectName: "batchCancel"
                    visible: BatchController.canCancel(card.record) // qmllint disable unqualified
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: card.cancelAsked(card.record) // qmllint disable unqualified
                }
                Button {
                    objectName: "batchStep"
                    visible: BatchController.canStep(card.record) // qmllint disable unqualified
                    highlighted: true
                    text: BatchController.stepText(card.record) // qmllint disable unqualified
                    onClicked: card.stepAsked(card.record) // qmllint disable unqualified
                }
                Button {
                    objectName: "batchView"
                    visible: card.showLinks && BatchController.serverIdOf(card.record) > 0 // qmllint disable unqualified
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to(BatchController.pageRoute(card.record)) // qmllint disable unqualified
                }
                Button {
                    objectName: "batchShare"
                    visible: card.showLinks && BatchController.serverIdOf(card.record) > 0 // qmllint disable unqualified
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
