import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Tiles
import Quorvel.Widgets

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
    // The supplier's picture before the title.
    property bool showPicture: true

    signal cancelAsked(purchase record)
    signal stepAsked(purchase record)

    unfolded: card.expanded
    title: card.record.getTitle()
    subtitle: card.record.getSubTitle()
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: PurchaseController.amountText(card.record)
    leading: card.showPicture ? picture : null

    Component {
        id: picture
        ImageWidget {
            objectName: "purchaseCardPicture"
            width: 55
            height: 55
            // The supplier's picture only: nothing to open on a press.
            tappable: false
            url: card.record.getPhoto() // qmllint disable unqualified
            borderRadius: 5
            errorWidget: Component { NotFoundWidget {} }
        }
    }

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    details: Component {
        ColumnLayout {
            spacing: 6
            Label {
                objectName: "purchaseCardReference"
                Layout.fillWidth: true
                visible: PurchaseController.supplierName(card.record).length > 0 // qmllint disable unqualified
                text: qsTr("Ref: #") + card.record.reference // qmllint disable unqualified
                color: "grey"
            }
            Label {
                visible: PurchaseController.linesOf(card.record).length > 0 // qmllint disable unqualified
                text: qsTr("Items")
                font.bold: true
            }
            // Unbound like the file's other components (Qt 6.4's loaders and sheets
            // cannot build bound ones), the linter cannot follow the file's ids into
            // these rows: those lines switch it off.
            Repeater {
                model: PurchaseController.linesOf(card.record) // qmllint disable unqualified
                delegate: RowLayout {
                    id: line
                    required property purchaseProduct modelData
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: line.modelData.getTitle()
                        maximumLineCount: card.expanded ? 4 : 2 // qmllint disable unqualified
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                    Label {
                        text: PurchaseController.lineText(card.record, line.modelData) // qmllint disable unqualified
                    }
                    Label {
                        text: PurchaseController.priceText(card.record, line.modelData.totalAmount) // qmllint disable unqualified
                        font.bold: true
                    }
                }
            }
            Label {
                visible: PurchaseController.batchesOf(card.record).length > 0 // qmllint disable unqualified
                text: qsTr("Supplies") + " (" + PurchaseController.batchesOf(card.record).length + ")" // qmllint disable unqualified
                font.bold: true
            }
            // Each supply as its own card, folded, with its buttons and
            // without its lines.
            Repeater {
                model: PurchaseController.batchesOf(card.record) // qmllint disable unqualified
                // The supply card is of the supplies' module, which itself
                // reads this one's: made from its file.
                delegate: Loader {
                    id: supply
                    required property batch modelData
                    required property int index
                    objectName: "purchaseCardSupply_" + supply.index
                    Layout.fillWidth: true
                    Component.onCompleted: setSource("qrc:/Quorvel/Supplies/widgets/BatchShopWidget.qml",
                                                     { "record": supply.modelData, "showItems": false,
                                                       "showLinks": true })
                    Connections {
                        target: supply.item
                        ignoreUnknownSignals: true
                        function onStepAsked(r) {
                            supplyConfirm.ask("step", r) // qmllint disable unqualified
                        }
                        function onCancelAsked(r) {
                            supplyConfirm.ask("cancel", r) // qmllint disable unqualified
                        }
                    }
                }
            }
            Label {
                text: qsTr("Purchase Date") + ": " + PurchaseController.dateText(card.record.createdDate()) // qmllint disable unqualified
                color: "grey"
            }
            Label {
                text: qsTr("Delivery Date") + ": " + PurchaseController.dateText(card.record.deliveryAtDate()) // qmllint disable unqualified
                color: "grey"
            }
            Label {
                objectName: "purchaseCardTotal"
                text: qsTr("Purchase total") + ": "
                      + PurchaseController.priceText(card.record, PurchaseController.dueOf(card.record)) // qmllint disable unqualified
                font.bold: true
            }
            // The people who handled it; a tap opens the person's card.
            Repeater {
                model: PurchaseController.staffRows(card.record) // qmllint disable unqualified
                delegate: ItemDelegate {
                    id: person
                    required property cardInfoRow modelData
                    objectName: "purchaseStaff_" + person.modelData.label
                    Layout.fillWidth: true
                    topPadding: 2
                    bottomPadding: 2
                    onClicked: UserClicks.userClick(person, PurchaseController.staffMember(card.record, person.modelData.userId), false) // qmllint disable unqualified
                    contentItem: RowLayout {
                        Label {
                            Layout.fillWidth: true
                            text: person.modelData.label
                        }
                        Label {
                            objectName: "value"
                            text: person.modelData.value
                            font.bold: true
                        }
                    }
                }
            }
            Flow {
                Layout.fillWidth: true
                visible: !card.expanded // qmllint disable unqualified
                spacing: 6
                Button {
                    objectName: "purchaseEdit"
                    visible: PurchaseController.canEdit(card.record) // qmllint disable unqualified
                    flat: true
                    text: qsTr("Edit")
                    onClicked: PurchaseController.edit(card.record) // qmllint disable unqualified
                }
                Button {
                    objectName: "purchaseCancel"
                    visible: PurchaseController.canCancel(card.record) // qmllint disable unqualified
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: card.cancelAsked(card.record) // qmllint disable unqualified
                }
                Button {
                    objectName: "purchaseStep"
                    visible: PurchaseController.canStep(card.record) // qmllint disable unqualified
                    highlighted: true
                    text: card.record.getActionText() // qmllint disable unqualified
                    onClicked: card.stepAsked(card.record) // qmllint disable unqualified
                }
                Button {
                    objectName: "purchaseNewSupply"
                    visible: card.canAddSupply && PurchaseController.statusOf(card.record) === 1 // qmllint disable unqualified
                             && PurchaseController.serverIdOf(card.record) > 0 && BatchController.can("create")
                    highlighted: true
                    text: qsTr("New Supply")
                    onClicked: BatchController.newSupplyFrom(card.record) // qmllint disable unqualified
                }
                // The reception is recorded nowhere yet: "Continue" only
                // closes the dialog.
                ConfirmReceptionWidget {
                    objectName: "purchaseConfirmReception"
                    visible: PurchaseController.showsReception(card.record) // qmllint disable unqualified
                    reference: card.record.reference // qmllint disable unqualified
                    byBuyer: PurchaseController.isOwnUser(card.record) // qmllint disable unqualified
                }
                Button {
                    objectName: "purchaseView"
                    visible: card.showLinks && PurchaseController.serverIdOf(card.record) > 0 // qmllint disable unqualified
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to(PurchaseController.pageRoute(card.record)) // qmllint disable unqualified
                }
                Button {
                    objectName: "purchaseShare"
                    visible: card.showLinks && PurchaseController.serverIdOf(card.record) > 0 // qmllint disable unqualified
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(PurchaseController.shareLink(card.record), "") // qmllint disable unqualified
                }
            }
        }
    }

    WorkflowConfirm {
        id: supplyConfirm
        objectName: "purchaseCardSupplyConfirm"
        property string kind: ""
        property batch record
        function ask(kind: string, record: batch) {
            supplyConfirm.kind = kind
            supplyConfirm.record = record
            supplyConfirm.question = kind === "step" ? BatchController.stepQuestion(record)
                                                     : qsTr("Are you sure to cancel the supply?")
            supplyConfirm.actionText = kind === "step" ? BatchController.stepText(record) : qsTr("Confirm")
            supplyConfirm.open()
        }
        onConfirmed: {
            if (supplyConfirm.kind === "step")
                BatchController.action(supplyConfirm.record)
            else
                BatchController.cancel(supplyConfirm.record)
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "purchaseCardSharePopup"
    }
}
