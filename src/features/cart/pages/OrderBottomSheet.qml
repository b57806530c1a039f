import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Widgets

// The checkout's bar: the totals, the status and "Validate Order" (off
// until the group can be ordered, and while fees are checked or the group
// is loaded or placed); a press checks the choices and asks to confirm.
Pane {
    id: bar
    objectName: "orderBottomSheet"
    Material.elevation: 6
    readonly property group current: GroupController.checkoutGroup
    readonly property bool open: GroupController.checkoutOpen

    function money(amount) {
        return Helpers.formatPrice(bar.current.currencyCode, amount)
    }
    function statusColor(status) {
        return status === 0 || status === 1 ? "orange" : status === -1 ? "red" : "black"
    }

    contentItem: ColumnLayout {
        spacing: 4
        RowLayout {
            Label { text: qsTr("Total products"); Layout.fillWidth: true }
            Label { textFormat: Text.PlainText; objectName: "barProducts"; text: bar.money(bar.current.total) }
        }
        RowLayout {
            Label { text: qsTr("Delivery fee"); Layout.fillWidth: true }
            BusyIndicator {
                visible: GroupController.checking
                running: visible
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Label { textFormat: Text.PlainText; objectName: "barDelivery"; text: bar.money(bar.current.transport) }
        }
        RowLayout {
            Label { text: qsTr("Order total"); Layout.fillWidth: true; font.weight: Font.Bold }
            Label { textFormat: Text.PlainText; objectName: "barTotal"; text: bar.money(bar.current.groupTotal); font.weight: Font.Bold }
        }
        RowLayout {
            visible: bar.open
            Label { text: qsTr("Status:") }
            BusyIndicator {
                visible: GroupController.checking
                running: visible
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
            }
            Label {
                textFormat: Text.PlainText
                objectName: "barStatus"
                text: bar.current.getStatusText()
                color: bar.statusColor(CartActions.groupStatus(bar.current))
            }
        }
        Button {
            objectName: "validateOrder"
            visible: bar.open
            Layout.fillWidth: true
            highlighted: true
            text: qsTr("Validate Order")
            enabled: GroupController.canOrder && !GroupController.checking && !GroupController.loading
            onClicked: {
                const problem = GroupController.validationError()
                if (problem !== "") {
                    MessageService.showError(problem)
                    return
                }
                confirm.title = GroupController.confirmTitle()
                confirm.amount = bar.current.groupTotal
                confirmText.text = GroupController.confirmText(bar.money(confirm.amount))
                confirm.open()
            }
        }
    }

    Dialog {
        id: confirm
        objectName: "validateDialog"
        // The total the text names: the one placed, or the buyer is asked again.
        property double amount: 0
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        width: Math.min(parent ? parent.width - 40 : 300, 420)
        Label {
            textFormat: Text.PlainText
            id: confirmText
            objectName: "validateText"
            width: confirm.availableWidth
            wrapMode: Text.Wrap
        }
        footer: RowLayout {
            Item { Layout.fillWidth: true }
            Button {
                objectName: "validateCancel"
                flat: true
                text: qsTr("Cancel")
                onClicked: confirm.reject()
            }
            Button {
                objectName: "validateContinue"
                highlighted: true
                text: qsTr("Continue")
                onClicked: confirm.accept()
            }
        }
        onAccepted: GroupController.save(confirm.amount)
    }
}
