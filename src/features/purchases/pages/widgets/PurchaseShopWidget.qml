pragma ComponentBehavior: Bound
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
            url: card.record.getPhoto()
            borderRadius: 5
            errorWidget: Component { NotFoundWidget {} }
        }
    }

    details: Component {
        ColumnLayout {
            spacing: 6
            Label {
                textFormat: Text.PlainText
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
            Column {
                Layout.fillWidth: true
                spacing: 6
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: PurchaseController.linesOf(card.record)
                    delegate: RowLayout {
                        id: line
                        required property purchaseProduct modelData
                        width: parent ? parent.width : 0
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: line.modelData.getTitle()
                            maximumLineCount: card.expanded ? 4 : 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: PurchaseController.lineText(card.record, line.modelData)
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: PurchaseController.priceText(card.record, line.modelData.totalAmount)
                            font.bold: true
                        }
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                visible: PurchaseController.batchesOf(card.record).length > 0
                text: qsTr("Supplies") + " (" + PurchaseController.batchesOf(card.record).length + ")"
                font.bold: true
            }
            // Each supply as its own card, folded, with its buttons and
            // without its lines.
            Column {
                Layout.fillWidth: true
                spacing: 6
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: PurchaseController.batchesOf(card.record)
                    // The supply card is of the supplies' module, which itself
                    // reads this one's: made from its file.
                    delegate: Loader {
                        id: supply
                        required property batch modelData
                        required property int index
                        objectName: "purchaseCardSupply_" + supply.index
                        width: parent ? parent.width : 0
                        Component.onCompleted: setSource("qrc:/Quorvel/Supplies/widgets/BatchShopWidget.qml",
                                                         { "record": supply.modelData, "showItems": false,
                                                           "showLinks": true })
                        Connections {
                            target: supply.item
                            ignoreUnknownSignals: true
                            function onStepAsked(r) {
                                supplyConfirm.ask("step", r)
                            }
                            function onCancelAsked(r) {
                                supplyConfirm.ask("cancel", r)
                            }
                        }
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Purchase Date") + ": " + PurchaseController.dateText(card.record.createdDate())
                color: "grey"
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Delivery Date") + ": " + PurchaseController.dateText(card.record.deliveryAtDate())
                color: "grey"
            }
            Label {
                textFormat: Text.PlainText
                objectName: "purchaseCardTotal"
                text: qsTr("Purchase total") + ": "
                      + PurchaseController.priceText(card.record, PurchaseController.dueOf(card.record))
                font.bold: true
            }
            // The people who handled it; a tap opens the person's card.
            Column {
                Layout.fillWidth: true
                spacing: 6
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: PurchaseController.staffRows(card.record)
                    delegate: ItemDelegate {
                        id: person
                        required property cardInfoRow modelData
                        objectName: "purchaseStaff_" + person.modelData.label
                        // Its own row draws the role and the name: read as one.
                        Accessible.name: person.modelData.label + ", " + person.modelData.value
                        width: parent ? parent.width : 0
                        topPadding: 2
                        bottomPadding: 2
                        onClicked: UserClicks.userClick(person, PurchaseController.staffMember(card.record, person.modelData.userId), false)
                        contentItem: RowLayout {
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: person.modelData.label
                            }
                            Label {
                                textFormat: Text.PlainText
                                objectName: "value"
                                text: person.modelData.value
                                font.bold: true
                            }
                        }
                    }
                }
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
                    Material.foreground: Themes.look(Material.theme === Material.Dark).danger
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
