pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// "Payment Details": one card per payment method the service offers (never
// the wallet), the chosen one in green, and the paying number for any
// method other than cash. Methods change until the order is validated; the
// number is typed until the order is paid.
Pane {
    id: block
    objectName: "orderPaymentMethod"

    required property OrderFormModel form
    readonly property int status: block.form.status
    readonly property bool phone: block.width < 600

    Material.elevation: 2
    padding: 8

    // The paying number: a field while it may change, a row once paid.
    component PaymentNumber: Item {
        id: paymentNumberRoot
        required property OrderPaymentMethod host
        implicitHeight: Math.max(numberField.implicitHeight, numberRow.implicitHeight)
        TextField {
            id: numberField
            objectName: "paymentNumberField"
            anchors.left: parent.left
            anchors.right: parent.right
            visible: paymentNumberRoot.host.status <= OrderStatus.PaymentConfirmation
            placeholderText: qsTr("Payment number")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            text: paymentNumberRoot.host.form.paymentPhone
            onTextEdited: paymentNumberRoot.host.form.setPaymentPhone(text)
        }
        RowLayout {
            id: numberRow
            anchors.left: parent.left
            anchors.right: parent.right
            visible: paymentNumberRoot.host.status > OrderStatus.PaymentConfirmation
            ColumnLayout {
                Layout.fillWidth: true
                Label { text: qsTr("Payment number"); font.bold: true }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: paymentNumberRoot.host.form.paymentPhone !== "" ? paymentNumberRoot.host.form.paymentPhone : qsTr("Add payment number")
                }
            }
            Label {
                textFormat: Text.PlainText
                text: paymentNumberRoot.host.form.paymentPhone !== "" ? "\u2714" : "\u26A0"
                color: paymentNumberRoot.host.form.paymentPhone !== "" ? Material.color(Material.Green) : Material.color(Material.Amber)
            }
        }
    }

    ColumnLayout {
        width: parent.width
        spacing: 6
        Label {
            text: qsTr("Payment Details")
            font.bold: true
            font.pixelSize: 16
        }
        MenuSeparator { Layout.fillWidth: true }
        RowLayout {
            Layout.fillWidth: true
            Row {
                id: methodRow
                spacing: 5
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Repeater {
                    id: methods
                    model: SettingController.shopPaymentMethods
                    delegate: ItemDelegate {
                        id: card
                        required property paymentMethod modelData
                        readonly property bool chosen: block.form.paymentMethod === modelData.code
                        objectName: "method_" + modelData.code
                        // Read, not drawn: the card draws its logo and code.
                        text: modelData.code
                        // The cards share the row alike, as the layout shared it.
                        width: (methodRow.width - methodRow.spacing * (methods.count - 1)) / methods.count
                        enabled: block.status < OrderStatus.Validated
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
                                color: card.chosen ? Themes.inkOn(Material.color(Material.Green)) : Material.foreground
                            }
                        }
                        onClicked: block.form.choosePaymentMethod(modelData.code)
                    }
                }
            }
            PaymentNumber {
                host: block as OrderPaymentMethod
                visible: !block.phone && block.form.showPaymentNumber
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
        MenuSeparator {
            Layout.fillWidth: true
            visible: block.phone && block.form.showPaymentNumber
        }
        Label {
            visible: block.phone && block.form.showPaymentNumber && block.status <= OrderStatus.PaymentConfirmation
            text: qsTr("Payment number")
        }
        PaymentNumber {
            host: block as OrderPaymentMethod
            visible: block.phone && block.form.showPaymentNumber
            Layout.fillWidth: true
        }
    }
}
