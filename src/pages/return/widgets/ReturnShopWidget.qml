import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The body is made by the card's loader, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into it.
// qmllint disable unqualified

// A return's card: its order's reference, customer, status and amount; once
// unfolded its reason, action, lines and date, and its step, cancel, view
// and share buttons as the rights and the status allow.
ExpandableCard {
    id: card
    objectName: "returnCard"

    required property orderReturn record
    property bool showLinks: true

    title: ReturnController.cardTitle(card.record)
    subtitle: ReturnController.customerName(card.record)
    status: card.record.getStatusText()
    statusColor: card.record.getStatusColor()
    amount: ReturnController.amountText(card.record)

    signal cancelAsked(orderReturn record)
    signal stepAsked(orderReturn record)

    details: Component {
        ColumnLayout {
            spacing: 6
            Label {
                Layout.fillWidth: true
                text: qsTr("Reason") + ": " + ReturnController.reasonText(card.record.reasonId, true)
                      + "   " + qsTr("Action") + ": " + ReturnController.actionText(card.record.actionId, true)
                wrapMode: Text.Wrap
            }
            Repeater {
                model: ReturnController.linesOf(card.record)
                delegate: RowLayout {
                    id: line
                    required property returnProduct modelData
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: line.modelData.getTitle()
                        elide: Text.ElideRight
                    }
                    Label {
                        text: ReturnController.lineText(line.modelData)
                    }
                }
            }
            Label {
                text: qsTr("Date created") + ": " + ReturnController.createdText(card.record)
                color: "grey"
            }
            Flow {
                Layout.fillWidth: true
                spacing: 6
                Button {
                    objectName: "returnStep"
                    visible: ReturnController.canStep(card.record)
                    highlighted: true
                    text: card.record.getActionText()
                    onClicked: card.stepAsked(card.record)
                }
                Button {
                    objectName: "returnCancel"
                    visible: ReturnController.canCancel(card.record)
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: card.cancelAsked(card.record)
                }
                Button {
                    objectName: "returnView"
                    visible: card.showLinks && ReturnController.shopIdOf(card.record) > 0 && ReturnController.keyOf(card.record).length > 0
                    flat: true
                    text: qsTr("View")
                    onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(card.record) + "/returns/" + ReturnController.keyOf(card.record))
                }
                Button {
                    objectName: "returnShare"
                    visible: card.showLinks && ReturnController.keyOf(card.record).length > 0
                    flat: true
                    text: qsTr("Share")
                    onClicked: sharePopup.show(ReturnController.cardLink(card.record), "")
                }
            }
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "returnCardSharePopup"
    }
}
