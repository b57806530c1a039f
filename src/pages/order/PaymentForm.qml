pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// A payment received against an order or a delivery: the amounts, the
// amount to pay, the method and its number, then Cancel and Save. Save is
// off while the payment is being sent, so one tap sends one payment.
Pane {
    id: form

    required property PaymentFormModel model
    // The payment-method codes offered; the wallet code is never offered.
    property list<string> methods: ["CASH", "MTNMOMO", "ORANGEMONEY"]

    signal closed()

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        GridLayout {
            columns: 2
            Layout.fillWidth: true
            Label { text: qsTr("Amount due") }
            Label {
                objectName: "amountDue"
                text: Helpers.formatPrice(form.model.currencyCode, form.model.amountDue)
            }
            Label { text: qsTr("Advanced payments") }
            Label {
                objectName: "advancedPayments"
                text: Helpers.formatPrice(form.model.currencyCode, form.model.advancedPayments)
            }
            Label { text: qsTr("Amount left") }
            Label {
                objectName: "amountLeft"
                text: Helpers.formatPrice(form.model.currencyCode, form.model.amountLeft)
            }
        }
        TextField {
            objectName: "amount"
            Layout.fillWidth: true
            placeholderText: qsTr("Amount")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: String(form.model.amountToPay)
            onTextEdited: form.model.setAmountText(text)
        }
        Label { text: qsTr("Payment method") }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: form.methods
                delegate: Button {
                    id: method
                    required property string modelData
                    objectName: "method_" + modelData
                    visible: modelData !== "QUORMONEY"
                    text: modelData
                    highlighted: form.model.paymentMethod === method.modelData
                    onClicked: form.model.paymentMethod = method.modelData
                }
            }
        }
        TextField {
            objectName: "paymentPhone"
            Layout.fillWidth: true
            visible: form.model.paymentMethod !== "CASH"
            placeholderText: qsTr("Payment number")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: form.model.paymentPhone
            onTextEdited: form.model.paymentPhone = text
        }
        RowLayout {
            Layout.fillWidth: true
            Item { Layout.fillWidth: true }
            Button {
                objectName: "cancel"
                text: qsTr("Cancel")
                flat: true
                onClicked: form.closed()
            }
            Button {
                objectName: "save"
                text: qsTr("Save")
                highlighted: true
                enabled: !form.model.busy
                onClicked: form.model.save()
            }
        }
    }
    BusyIndicator {
        anchors.centerIn: parent
        running: form.model.busy
        visible: running
    }
}
