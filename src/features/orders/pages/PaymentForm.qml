pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// A payment received against an order or a delivery: the amounts, the
// amount to pay, the method and its number, then Cancel and Save. Save is
// off while the payment is being sent, so one tap sends one payment.
Pane {
    id: form

    required property PaymentFormModel model

    signal closed()

    // Opened before any screen asked for the service's methods: ask now.
    Component.onCompleted: {
        if (SettingController.paymentMethods.length === 0)
            SettingController.loadPaymentMethods()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8

        GridLayout {
            columns: 2
            Layout.fillWidth: true
            Label { text: qsTr("Amount due") }
            Label {
                textFormat: Text.PlainText
                objectName: "amountDue"
                text: Helpers.formatPrice(form.model.currencyCode, form.model.amountDue)
            }
            Label { text: qsTr("Advanced payments") }
            Label {
                textFormat: Text.PlainText
                objectName: "advancedPayments"
                text: Helpers.formatPrice(form.model.currencyCode, form.model.advancedPayments)
            }
            Label { text: qsTr("Amount left") }
            Label {
                textFormat: Text.PlainText
                objectName: "amountLeft"
                text: Helpers.formatPrice(form.model.currencyCode, form.model.amountLeft)
            }
        }
        // Filled once from the amount left, then the cashier's own text:
        // rewriting it from the amount would drop a decimal point typed
        // before its digits.
        TextField {
            id: amountField
            objectName: "amount"
            Layout.fillWidth: true
            placeholderText: qsTr("Amount")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            Component.onCompleted: text = form.model.amountText()
            onTextEdited: form.model.setAmountText(text)
            Connections {
                target: form.model
                function onStarted() {
                    amountField.text = form.model.amountText()
                }
            }
        }
        Label {
            text: qsTr("Payment method")
            font.bold: true
            font.pixelSize: 14
        }
        // One card per method the service offers, never the wallet; the
        // chosen one in green.
        Row {
            id: methodRow
            spacing: 5
            objectName: "methodCards"
            Layout.fillWidth: true
            Repeater {
                id: methods
                model: SettingController.shopPaymentMethods
                delegate: ItemDelegate {
                    id: card
                    required property paymentMethod modelData
                    readonly property bool chosen: form.model.paymentMethod === card.modelData.code
                    objectName: "method_" + card.modelData.code
                    // The cards share the row alike, as the layout shared it.
                    width: (methodRow.width - methodRow.spacing * (methods.count - 1)) / methods.count
                    background: Rectangle {
                        radius: 4
                        color: card.chosen ? Material.color(Material.Green) : "transparent"
                        border.color: Material.dividerColor
                    }
                    contentItem: ColumnLayout {
                        spacing: 4
                        ImageWidgetNoEvent {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.preferredWidth: 50
                            Layout.preferredHeight: 50
                            url: card.modelData.image
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.alignment: Qt.AlignHCenter
                            text: card.modelData.code
                            font.pixelSize: 9
                            color: card.chosen ? "white" : Material.foreground
                        }
                    }
                    onClicked: form.model.paymentMethod = card.modelData.code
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
