pragma ComponentBehavior: Bound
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

    details: Component {
        ColumnLayout {
            spacing: 6
            Label {
                visible: card.showItems && BatchController.linesOf(card.record).length > 0
                text: qsTr("Items")
                font.bold: true
            }
            Column {
                Layout.fillWidth: true
                spacing: 6
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: card.showItems ? BatchController.linesOf(card.record) : []
                    delegate: ColumnLayout {
                        id: line
                        required property batchProduct modelData
                        width: parent ? parent.width : 0
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: line.modelData.getTitle()
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: BatchController.lineText(card.record, line.modelData)
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: BatchController.priceText(card.record, line.modelData.totalAmount)
                                font.bold: true
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "batchCardExpiry"
                            visible: BatchController.hasExpiry(line.modelData)
                            text: "Exp: " + BatchController.expiryText(line.modelData) + "  "
                                  + BatchController.branchName(line.modelData)
                            color: BatchController.expiryColor(line.modelData).length > 0
                                   ? BatchController.expiryColor(line.modelData) : "grey"
                        }
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Arrival Date") + ": " + BatchController.dateText(card.record.arrivalAtDate())
                color: "grey"
            }
            Label {
                textFormat: Text.PlainText
                objectName: "batchCardStaff"
                text: qsTr("Created by") + ": " + BatchController.staffName(card.record, "creator") + "   "
                      + qsTr("Validated by") + ": " + BatchController.staffName(card.record, "validator")
                color: "grey"
            }
            Flow {
                Layout.fillWidth: true
                visible: !card.expanded
                spacing: 6
                Button {
                    objectName: "batchEdit"
                    visible: BatchController.canEdit(card.record)
                    flat: true
                    text: qsTr("Edit")
                    onClicked: BatchController.edit(card.record)
                }
                Button {
                    objectName: "batchCancel"
                    visible: BatchController.canCancel(card.record)
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: card.cancelAsked(card.record)
                }
                Button {
                    objectName: "batchStep"
                    visible: BatchController.canStep(card.record)
                    highlighted: true
                    text: BatchController.stepText(card.record)
                    onClicked: card.stepAsked(card.record)
                }
                Button {
                    objectName: "batchView"
                    visible: card.showLinks && BatchController.serverIdOf(card.record) > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to(BatchController.pageRoute(card.record))
                }
                Button {
                    objectName: "batchShare"
                    visible: card.showLinks && BatchController.serverIdOf(card.record) > 0
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(BatchController.shareLink(card.record), "")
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
