pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// The payments of an order paid in instalments: one row per payment with
// its operator's logo, amount, date and a check mark once paid, then "Add
// payment", which opens the payment form in a dialog.
OrderCardPanel {
    id: panel

    required property OrderCardModel cardModel
    property order order

    title: Translator.fillText(panel.cardModel.payments.length === 1 ? qsTr("@count payment") : qsTr("@count payments"),
                                { count: panel.cardModel.payments.length })
    trailing: Helpers.formatPrice(panel.order.currencyCode, panel.order.getTotalPayments())

    Column {
        Layout.fillWidth: true
        spacing: 4
        Repeater {
            model: panel.cardModel.payments
            delegate: RowLayout {
                id: payment
                objectName: "paymentRow"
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
                    objectName: "paidMark"
                    visible: payment.modelData.paid
                    text: "\u2714"
                    color: Material.color(Material.Green)
                    font.pixelSize: 18
                }
            }
        }
    }

    Button {
        objectName: "addPaymentButton"
        visible: panel.cardModel.showAddPayment
        text: qsTr("Add payment")
        onClicked: paymentDialog.open()
    }

    Dialog {
        id: paymentDialog
        objectName: "addPaymentDialog"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 24 : 400, 480)
        modal: true
        title: qsTr("Add payment")
        padding: 0

        // Made each time it opens: the form takes its values from the order
        // once.
        contentItem: BoundLoader {
            active: paymentDialog.visible
            sourceComponent: PaymentForm {
                implicitHeight: 420
                model: PaymentFormModel {
                    Component.onCompleted: setOrder(panel.order)
                    onOrderSaved: function(saved) {
                        paymentDialog.close()
                        panel.cardModel.paymentSaved(saved)
                    }
                }
                onClosed: paymentDialog.close()
            }
        }
    }
}
