pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// "Payment Details" of the checkout: when to pay, the method (the ones the
// group's delivery allows), the wallet's warning and the number to charge.
Pane {
    id: block
    objectName: "checkoutPaymentMethod"

    readonly property group current: GroupController.checkoutGroup
    readonly property bool open: GroupController.checkoutOpen
    readonly property string method: current.paymentMethod
    readonly property var methods: GroupController.paymentMethods
    readonly property bool lacking: method === "QUORMONEY" && current.groupTotal > AuthController.user.credit && open

    Column {
        width: block.availableWidth
        spacing: 6
        Label {
            text: qsTr("Payment Details")
            font.pixelSize: 18
            font.weight: Font.Bold
        }
        CheckoutLine {
            objectName: "paymentTypeLine"
            title: qsTr("Payment type")
            subtitle: block.current.paymentType === "COD" ? qsTr("Payment On Delivery")
                    : block.current.paymentType !== "" ? qsTr("Payment Before Delivery")
                    : qsTr("Tap to select either Payment On Delivery or Payment Before Delivery")
            done: block.current.paymentType !== ""
            onClicked: if (block.open) typeSheet.open()
        }
        Label {
            text: qsTr("Payment method")
            font.weight: Font.Medium
        }
        Row {
            objectName: "methodRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Repeater {
                model: block.methods
                delegate: Button {
                    id: card
                    required property var modelData
                    readonly property paymentMethod record: modelData
                    objectName: "method" + card.record.code
                    width: 76
                    height: 76
                    highlighted: block.method === card.record.code
                    Accessible.name: qsTr("Pay with @method").replace("@method", card.record.title !== "" ? card.record.title : card.record.code)
                    Material.accent: "green"
                    contentItem: Column {
                        spacing: 2
                        // The logo leaves the tap to its card.
                        ImageWidget {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 44
                            height: 44
                            enabled: false
                            url: card.record.image
                        }
                        Label {
                            textFormat: Text.PlainText
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: card.record.cardText()
                            font.pixelSize: 9
                            color: card.highlighted ? "white" : Material.foreground
                        }
                    }
                    onClicked: if (block.open) GroupController.choosePaymentMethod(card.record.code)
                    // The method's information, in every status of the group.
                    ToolButton {
                        objectName: "methodInfo" + card.record.code
                        anchors.top: parent.top
                        anchors.right: parent.right
                        width: 24
                        height: 24
                        padding: 0
                        contentItem: Icon {
                            name: "infoOutline"
                            size: 16
                            color: card.highlighted ? "white" : Material.foreground
                        }
                        Accessible.name: qsTr("About @method").replace("@method", card.record.cardText())
                        onClicked: {
                            infoSheet.method = card.record
                            infoSheet.chosen = card.highlighted
                            infoSheet.open()
                        }
                    }
                }
            }
        }
        Label {
            visible: block.method === ""
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Please select a payment method above")
        }
        Column {
            objectName: "walletWarning"
            visible: block.lacking
            spacing: 4
            Label {
                text: "\u26A0 " + qsTr("Insufficient funds in your credit account.")
                color: "red"
            }
            Button {
                objectName: "buyCredit"
                text: qsTr("Buy credit")
                onClicked: Shell.to("/payments")
            }
        }
        CheckoutLine {
            objectName: "paymentPhoneLine"
            visible: block.method !== "QUORMONEY" && block.method !== "CASH"
            title: qsTr("Payment number")
            subtitle: block.current.paymentPhone !== "" ? block.current.paymentPhone : qsTr("Add payment number")
            done: block.current.paymentPhone !== ""
            onClicked: phoneSheet.open()
        }
    }

    // A method's card information: the wallet's credit first when the method
    // is the chosen one, then its title and description.
    BottomSheet {
        id: infoSheet
        objectName: "methodInfoSheet"
        property paymentMethod method
        property bool chosen: false
        title: infoSheet.method.cardText()
        initialChildSize: 0.4
        content: Column {
            width: parent ? parent.width : 300
            padding: 16
            spacing: 8
            Label {
                textFormat: Text.PlainText
                objectName: "methodInfoCredit"
                visible: infoSheet.chosen
                text: qsTr("Credit:") + " " + Helpers.formatPrice(AuthController.user.currencyCode, AuthController.user.credit)
                font.weight: Font.Bold
            }
            Label {
                textFormat: Text.PlainText
                objectName: "methodInfoTitle"
                text: infoSheet.method.title
                font.weight: Font.Medium
            }
            Label {
                textFormat: Text.PlainText
                objectName: "methodInfoDescription"
                width: parent.width - 32
                text: infoSheet.method.description !== "" ? infoSheet.method.description : " "
                wrapMode: Text.Wrap
            }
        }
    }

    BottomSheet {
        id: typeSheet
        objectName: "paymentTypeSheet"
        title: qsTr("Payment type")
        initialChildSize: 0.5
        content: Column {
            width: parent ? parent.width : 300
            ItemDelegate {
                objectName: "typeCod"
                width: parent.width
                enabled: block.current.canCOD()
                text: qsTr("Payment On Delivery")
                onClicked: { typeSheet.close(); GroupController.choosePaymentType("COD") }
            }
            ItemDelegate {
                objectName: "typeAdvanced"
                width: parent.width
                text: qsTr("Payment Before Delivery")
                onClicked: { typeSheet.close(); GroupController.choosePaymentType("ADVANCED") }
            }
        }
    }

    BottomSheet {
        id: phoneSheet
        objectName: "paymentPhoneSheet"
        title: qsTr("Payment number")
        initialChildSize: 0.4
        content: TextFieldWidget {
            objectName: "paymentPhoneField"
            width: parent ? parent.width : 300
            label: qsTr("Payment number")
            name: "paymentPhone"
            keyboardType: "phone"
            initialValue: block.current.paymentPhone
            onChanged: (text) => GroupController.setPaymentPhone(text)
        }
    }
}
