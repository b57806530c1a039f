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
            id: bodyRoot
            readonly property PurchaseShopWidget host: card as PurchaseShopWidget // qmllint disable unqualified
            spacing: 6
            Label {
                objectName: "purchaseCardReference"
                Layout.fillWidth: true
                visible: PurchaseController.supplierName(bodyRoot.host.record).length > 0
                text: qsTr("Ref: #") + bodyRoot.host.record.reference
                color: "grey"
            }
            Label {
                visible: PurchaseController.linesOf(bodyRoot.host.record).length > 0
                text: qsTr("Items")
                font.bold: true
            }
            // Unbound like the file's other components (Qt 6.4's loaders and sheets
            // cannot build bound ones), the linter cannot follow the file's ids into
            // these rows: those lines switch it off.
            Repeater {
                model: PurchaseController.linesOf(bodyRoot.host.record)
                delegate: RowLayout {
                    id: line
                    readonly property PurchaseShopWidget host: card as PurchaseShopWidget // qmllint disable unqualified
                    required property purchaseProduct modelData
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: line.modelData.getTitle()
                        maximumLineCount: line.host.expanded ? 4 : 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                    }
                    Label {
                        text: PurchaseController.lineText(line.host.record, line.modelData)
                    }
                    Label {
                        text: PurchaseController.priceText(line.host.record, line.modelData.totalAmount)
                        font.bold: true
                    }
                }
            }
            Label {
                visible: PurchaseController.batchesOf(bodyRoot.host.record).length > 0
                text: qsTr("Supplies") + " (" + PurchaseController.batchesOf(bodyRoot.host.record).length + ")"
                font.bold: true
            }
            // Each supply as its own card, folded, with its buttons and
            // without its lines.
            Repeater {
                model: PurchaseController.batchesOf(bodyRoot.host.record)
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
                text: qsTr("Purchase Date") + ": " + PurchaseController.dateText(bodyRoot.host.record.createdDate())
                color: "grey"
            }
            Label {
                text: qsTr("Delivery Date") + ": " + PurchaseController.dateText(bodyRoot.host.record.deliveryAtDate())
                color: "grey"
            }
            Label {
                objectName: "purchaseCardTotal"
                text: qsTr("Purchase total") + ": "
                      + PurchaseController.priceText(bodyRoot.host.record, PurchaseController.dueOf(bodyRoot.host.record))
                font.bold: true
            }
            // The people who handled it; a tap opens the person's card.
            Repeater {
                model: PurchaseController.staffRows(bodyRoot.host.record)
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
                visible: !bodyRoot.host.expanded
                spacing: 6
                Button {
                    objectName: "purchaseEdit"
                    visible: PurchaseController.canEdit(bodyRoot.host.record)
                    flat: true
                    text: qsTr("Edit")
                    onClicked: PurchaseController.edit(bodyRoot.host.record)
                }
                Button {
                    objectName: "purchaseCancel"
                    visible: PurchaseController.canCancel(bodyRoot.host.record)
                    text: qsTr("Cancel")
                    Material.foreground: Themes.look(Material.theme === Material.Dark).danger
                    onClicked: bodyRoot.host.cancelAsked(bodyRoot.host.record)
                }
                Button {
                    objectName: "purchaseStep"
                    visible: PurchaseController.canStep(bodyRoot.host.record)
                    highlighted: true
                    text: bodyRoot.host.record.getActionText()
                    onClicked: bodyRoot.host.stepAsked(bodyRoot.host.record)
                }
                Button {
                    objectName: "purchaseNewSupply"
                    visible: bodyRoot.host.canAddSupply && PurchaseController.statusOf(bodyRoot.host.record) === 1
                             && PurchaseController.serverIdOf(bodyRoot.host.record) > 0 && BatchController.can("create")
                    highlighted: true
                    text: qsTr("New Supply")
                    onClicked: BatchController.newSupplyFrom(bodyRoot.host.record)
                }
                // The reception is recorded nowhere yet: "Continue" only
                // closes the dialog.
                ConfirmReceptionWidget {
                    objectName: "purchaseConfirmReception"
                    visible: PurchaseController.showsReception(bodyRoot.host.record)
                    reference: bodyRoot.host.record.reference
                    byBuyer: PurchaseController.isOwnUser(bodyRoot.host.record)
                }
                Button {
                    objectName: "purchaseView"
                    visible: bodyRoot.host.showLinks && PurchaseController.serverIdOf(bodyRoot.host.record) > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to(PurchaseController.pageRoute(bodyRoot.host.record))
                }
                Button {
                    objectName: "purchaseShare"
                    visible: bodyRoot.host.showLinks && PurchaseController.serverIdOf(bodyRoot.host.record) > 0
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
