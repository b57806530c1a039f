pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Deliveries
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Tiles
import Quorvel.Widgets

// A delivery's card: its reference, receiver, status and amount; once
// unfolded its lines, address and date, its step, cancel, view and share
// buttons as the rights and the status allow, and the receiver's
// confirmation once it is shipped.
ExpandableCard {
    id: card
    objectName: "deliveryCard"

    required property delivery record
    property bool showLinks: true
    // Shown on the delivery's own page, whose cancel rule is its own.
    property bool shownOnItsPage: false
    // Its own page shows a stranger the shop's view of it, without the
    // staff's links.
    readonly property bool fullView: !card.shownOnItsPage || card.record.isAdmin()
    // Set where no page answers its step and cancel (under an order): it
    // asks its own confirmation and runs them itself.
    property bool confirmsItself: false

    signal cancelAsked(delivery record)
    signal stepAsked(delivery record)

    function ask(kind: string) {
        if (!card.confirmsItself) {
            if (kind === "step")
                card.stepAsked(card.record)
            else
                card.cancelAsked(card.record)
            return
        }
        confirm.kind = kind
        confirm.question = kind === "step" ? card.record.getActionTextDescription()
                                           : qsTr("Are you sure to cancel the delivery?")
        confirm.actionText = kind === "step" ? card.record.getActionText() : qsTr("Confirm")
        confirm.open()
    }

    DeliveryCardModel {
        id: cardModel
        record: card.record
    }

    title: "#" + card.record.reference
    subtitle: DeliveryController.receiverName(card.record)
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: DeliveryController.amountText(card.record)

    // How it is paid, after the title: the method, then the first
    // payments' operators.
    titleTrail: Component {
        Row {
            objectName: "deliveryLogos"
            visible: cardModel.logos.length > 0
            spacing: 4
            Repeater {
                model: cardModel.logos
                delegate: Image {
                    required property string modelData
                    source: modelData
                    sourceSize.width: 20
                    sourceSize.height: 20
                    width: 20
                    height: 20
                }
            }
        }
    }

    details: Component {
        ColumnLayout {
            spacing: 6
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                visible: DeliveryController.receiverPhone(card.record).length > 0
                text: DeliveryController.receiverPhone(card.record)
                color: "grey"
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: card.record.getAddress()
                wrapMode: Text.Wrap
            }
            Column {
                Layout.fillWidth: true
                spacing: 6
                // Empty, it takes no spacing, as the items it holds took none.
                visible: children.length > 1
                Repeater {
                    model: DeliveryController.linesOf(card.record)
                    delegate: RowLayout {
                        id: line
                        required property deliveryProduct modelData
                        width: parent ? parent.width : 0
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: line.modelData.getTitle()
                            elide: Text.ElideRight
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: DeliveryController.lineText(line.modelData)
                        }
                    }
                }
            }
            Label {
                textFormat: Text.PlainText
                text: qsTr("Date created") + ": " + DeliveryController.createdText(card.record)
                color: "grey"
            }
            OrderCardPanel {
                objectName: "deliveryPayments"
                visible: card.record.advanced
                Layout.fillWidth: true
                title: Translator.fillText(cardModel.payments.length === 1 ? qsTr("@count payment") : qsTr("@count payments"),
                                            { count: cardModel.payments.length })
                trailing: cardModel.paidText
                open: card.unfolded
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: cardModel.payments
                        delegate: RowLayout {
                            id: payment
                            objectName: "deliveryPaymentRow"
                            required property var modelData
                            width: parent ? parent.width : 0
                            spacing: 10
                            Image {
                                source: payment.modelData.logo
                                sourceSize.width: 40
                                sourceSize.height: 40
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label {
                                    textFormat: Text.PlainText
                                    text: payment.modelData.amount
                                    font.bold: true
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    text: payment.modelData.date
                                    color: "grey"
                                    font.pixelSize: 12
                                }
                            }
                            Label {
                                visible: payment.modelData.paid
                                text: "\u2714"
                                color: Material.color(Material.Green)
                                font.pixelSize: 18
                            }
                        }
                    }
                }
                Button {
                    objectName: "deliveryAddPayment"
                    visible: cardModel.showAddPayment
                    text: qsTr("Add payment")
                    onClicked: paymentDialog.open()
                }
            }
            OrderCardPanel {
                objectName: "deliveryInfo"
                Layout.fillWidth: true
                title: qsTr("Info")
                open: !card.unfolded
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: cardModel.infoRows
                        delegate: ItemDelegate {
                            id: infoRow
                            required property cardInfoRow modelData
                            objectName: "deliveryInfo_" + infoRow.modelData.label
                            width: parent ? parent.width : 0
                            topPadding: 4
                            bottomPadding: 4
                            enabled: infoRow.modelData.key === "user"
                            onClicked: cardModel.openUser(infoRow.modelData.userId)
                            contentItem: RowLayout {
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: infoRow.modelData.label
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "value"
                                    text: infoRow.modelData.value
                                    font.bold: true
                                }
                            }
                        }
                    }
                }
                ItemDelegate {
                    objectName: "deliveryDetailsLink"
                    visible: card.fullView
                    Accessible.name: qsTr("Details")
                    onClicked: detailsSheet.open()
                    contentItem: Label {
                        text: qsTr("Details") + "  \u203A"
                        color: Themes.look(Material.theme === Material.Dark).primaryText
                        font.bold: true
                        font.pixelSize: 16
                    }
                }
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Button {
                    objectName: "deliveryStep"
                    visible: DeliveryController.canStep(card.record)
                    highlighted: true
                    text: card.record.getActionText()
                    onClicked: card.ask("step")
                }
                Button {
                    objectName: "deliveryCancel"
                    visible: DeliveryController.canCancel(card.record, card.shownOnItsPage)
                    text: qsTr("Cancel")
                    Material.foreground: Themes.ink(Material.color(Material.Red), Material.theme === Material.Dark)
                    onClicked: card.ask("cancel")
                }
                Button {
                    objectName: "deliveryView"
                    visible: card.showLinks && card.record.reference.length > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to("/businesses/" + DeliveryController.shopIdOf(card.record) + "/deliveries/" + card.record.reference)
                }
                Button {
                    objectName: "deliveryShare"
                    visible: card.showLinks && card.record.reference.length > 0
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(DeliveryController.shareLink(card.record), "")
                }
                ToolButton {
                    objectName: "deliveryEdit"
                    Accessible.name: qsTr("Edit")
                    visible: cardModel.showEdit
                    contentItem: Icon {
                        name: "edit"
                        color: Material.foreground
                    }
                    onClicked: cardModel.edit()
                }
                PrintDelivery {
                    objectName: "deliveryPrint"
                    visible: cardModel.showPrint
                    delivery: card.record
                }
                ConfirmReceptionWidget {
                    visible: DeliveryController.showsReception(card.record)
                    reference: card.record.reference
                    byBuyer: DeliveryController.isReceiver(card.record)
                    onConfirmed: comment => DeliveryController.received(Number(DeliveryController.serverIdOf(card.record)), comment)
                }
            }
        }
    }

    BottomSheet {
        id: detailsSheet
        objectName: "deliveryDetailsSheet"
        title: qsTr("Details")
        content: Component {
            ColumnLayout {
                spacing: 8
                Label {
                    text: qsTr("Delivery address")
                    font.bold: true
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: card.record.getAddress()
                    wrapMode: Text.Wrap
                }
                Label {
                    text: qsTr("Description")
                    font.bold: true
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    text: DeliveryController.descriptionOf(card.record)
                    wrapMode: Text.Wrap
                }
            }
        }
    }

    Dialog {
        id: paymentDialog
        objectName: "deliveryPaymentDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 24 : 400, 480)
        modal: true
        title: qsTr("Add payment")
        padding: 0

        // Made each time it opens: the form takes its values from the
        // delivery once.
        contentItem: BoundLoader {
            active: paymentDialog.visible
            sourceComponent: PaymentForm {
                implicitHeight: 420
                model: PaymentFormModel {
                    Component.onCompleted: setDelivery(card.record)
                    onDeliverySaved: function(saved) {
                        paymentDialog.close()
                        cardModel.paymentSaved(saved)
                    }
                }
                onClosed: paymentDialog.close()
            }
        }
    }

    WorkflowConfirm {
        id: confirm
        property string kind: ""
        onConfirmed: {
            if (confirm.kind === "step")
                DeliveryController.action(card.record, false)
            else
                DeliveryController.cancel(card.record)
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "deliveryCardSharePopup"
    }
}
