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
    property bool onItsPage: false

    signal cancelAsked(delivery record)
    signal stepAsked(delivery record)

    title: "#" + card.record.reference
    subtitle: DeliveryController.receiverName(card.record)
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: DeliveryController.amountText(card.record)

    details: Component {
        ColumnLayout {
            spacing: 6
            Label {
                Layout.fillWidth: true
                visible: DeliveryController.receiverPhone(card.record).length > 0
                text: DeliveryController.receiverPhone(card.record)
                color: "grey"
            }
            Label {
                Layout.fillWidth: true
                text: card.record.getAddress()
                wrapMode: Text.Wrap
            }
            Repeater {
                model: DeliveryController.linesOf(card.record)
                delegate: RowLayout {
                    id: line
                    required property deliveryProduct modelData
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: line.modelData.getTitle()
                        elide: Text.ElideRight
                    }
                    Label {
                        text: DeliveryController.lineText(line.modelData)
                    }
                }
            }
            Label {
                text: qsTr("Date created") + ": " + DeliveryController.createdText(card.record)
                color: "grey"
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Button {
                    objectName: "deliveryStep"
                    visible: DeliveryController.canStep(card.record)
                    highlighted: true
                    text: card.record.getActionText()
                    onClicked: card.stepAsked(card.record)
                }
                Button {
                    objectName: "deliveryCancel"
                    visible: DeliveryController.canCancel(card.record, card.onItsPage)
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: card.cancelAsked(card.record)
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
                ConfirmReceptionWidget {
                    visible: DeliveryController.showsReception(card.record)
                    reference: card.record.reference
                    byBuyer: DeliveryController.isReceiver(card.record)
                    onConfirmed: comment => DeliveryController.received(Number(DeliveryController.serverIdOf(card.record)), comment)
                }
            }
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "deliveryCardSharePopup"
    }
}
