pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// One payment: a new top-up at "/payments/0" or a payment to follow. The
// method, the number and the amount, and the bar with the status and "Pay".
Page {
    id: page
    objectName: "paymentPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string paymentId: String(page.routeParams["paymentId"] || "")

    Component.onCompleted: PaymentController.openPayment(page.paymentId)

    BoundLoader {
        anchors.fill: parent
        sourceComponent: PaymentController.pageState === PaymentController.PageReady ? shown
            : PaymentController.pageState === PaymentController.PageMissing ? failed : waiting
    }

    Component {
        id: waiting
        LoadingScreen {}
    }

    Component {
        id: failed
        ErrorScreen {
            title: qsTr("Payment not found")
            message: qsTr("The payment you are trying see could not load. Please try again.")
        }
    }

    Component {
        id: shown
        Page {
            id: body
            objectName: "paymentBody"
            readonly property payment current: PaymentController.payment
            readonly property bool editable: CartActions.paymentStatus(current) < 2

            function logo(code) {
                return code === "MTNMOMO" ? "assets/images/CM_MTNMOBILEMONEY.png"
                     : code === "ORANGEMONEY" ? "assets/images/CM_ORANGEMONEY.png"
                     : code === "CASH" ? "assets/images/CASH.png" : "assets/images/logos/logo.png"
            }
            function statusColor(status) {
                // Made to read on the look's background.
                const named = status === -1 ? "red" : status === 0 ? "#FFC107" : status === 1 ? "orange" : status === 2 ? "green" : ""
                return named === "" ? body.Material.foreground : Themes.ink(named, body.Material.theme === Material.Dark)
            }

            header: ToolBar {
                RowLayout {
                    anchors.fill: parent
                    ToolButton {
                        objectName: "paymentBack"
                        Accessible.name: qsTr("Back")
                        contentItem: Icon { name: "back" }
                        onClicked: Shell.back()
                    }
                    Label {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("Payment")
                        font.pixelSize: 20
                        font.weight: Font.Medium
                    }
                    Item { implicitWidth: 40 }
                }
            }

            Flickable {
                id: scroller
                anchors.fill: parent
                contentWidth: width
                contentHeight: fields.implicitHeight + 70
                boundsBehavior: Flickable.DragOverBounds
                onDragEnded: if (contentY < -80) PaymentController.refreshPayment(page.paymentId)
                Column {
                    id: fields
                    width: scroller.width
                    spacing: 8
                    padding: 12
                    ItemDelegate {
                        id: methodEntry
                        objectName: "paymentMethodEntry"
                        // Read, not drawn: the content item draws the field's name and value.
                        text: qsTr("Payment method") + ", " + method
                        readonly property string method: body.current.operator !== "" ? body.current.getPaymentMethod() : qsTr("Select payment method")
                        width: fields.width - 24
                        onClicked: if (body.editable) operators.open()
                        contentItem: RowLayout {
                            Image {
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                source: "qrc:/Quorvel/" + body.logo(body.current.operator)
                                fillMode: Image.PreserveAspectFit
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Label { text: qsTr("Payment method"); font.weight: Font.Medium }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "paymentMethodLabel"
                                    text: methodEntry.method
                                    opacity: 0.7
                                }
                            }
                            Icon {
                                visible: body.editable
                                name: "forward"
                            }
                        }
                    }
                    MenuSeparator { width: fields.width - 24 }
                    TextFieldWidget {
                        objectName: "paymentNumber"
                        width: fields.width - 24
                        label: qsTr("Payment number")
                        name: "phone"
                        keyboardType: "phone"
                        initialValue: body.current.phone
                        onChanged: (text) => PaymentController.setPhone(text)
                    }
                    TextFieldWidget {
                        objectName: "paymentAmount"
                        width: fields.width - 24
                        label: qsTr("Payment amount")
                        name: "amount"
                        keyboardType: "number"
                        initialValue: Number(body.current.amount).toFixed(1)
                        onChanged: (text) => PaymentController.setAmountText(text)
                    }
                }
            }

            BusyIndicator {
                anchors.centerIn: parent
                running: PaymentController.loadingPayment
                visible: running
            }

            footer: Pane {
                Material.elevation: 6
                contentItem: ColumnLayout {
                    RowLayout {
                        Label { text: qsTr("Status:"); font.weight: Font.Bold }
                        BusyIndicator {
                            visible: PaymentController.checking
                            running: visible
                            Layout.preferredWidth: 15
                            Layout.preferredHeight: 15
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "paymentStatus"
                            text: body.current.getStatusText()
                            color: body.statusColor(CartActions.paymentStatus(body.current))
                            font.pixelSize: 16
                            font.weight: Font.Medium
                        }
                    }
                    Button {
                        objectName: "payButton"
                        visible: body.editable
                        Layout.fillWidth: true
                        highlighted: true
                        text: qsTr("Pay")
                        icon.source: DrawnImages.icon("cart", "white")
                        enabled: !PaymentController.loadingPayment && !PaymentController.checking
                        onClicked: {
                            const problem = PaymentController.payError()
                            if (problem !== "") {
                                MessageService.showError(problem)
                                return
                            }
                            payText.text = PaymentController.confirmText(
                                Helpers.formatPrice(body.current.currencyCode, body.current.amount))
                            confirm.open()
                        }
                    }
                }
            }

            Dialog {
                id: confirm
                objectName: "payDialog"
                parent: Overlay.overlay
                anchors.centerIn: parent
                modal: true
                width: Math.min(parent ? parent.width - 40 : 300, 420)
                title: qsTr("Confirm payment")
                Label {
                    textFormat: Text.PlainText
                    id: payText
                    objectName: "payText"
                    width: confirm.availableWidth
                    wrapMode: Text.Wrap
                }
                footer: RowLayout {
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "payNow"
                        highlighted: true
                        text: qsTr("Pay now")
                        onClicked: confirm.accept()
                    }
                    Button {
                        flat: true
                        text: qsTr("Cancel")
                        onClicked: confirm.reject()
                    }
                }
                onAccepted: PaymentController.save()
            }

            BottomSheet {
                id: operators
                objectName: "operatorSheet"
                showTop: false
                initialChildSize: 0.3
                content: Column {
                    width: parent ? parent.width : 300
                    ItemDelegate {
                        objectName: "operatorMtn"
                        width: parent.width
                        text: qsTr("MTN Mobile Money")
                        onClicked: { PaymentController.setOperator("MTNMOMO"); operators.close() }
                    }
                    MenuSeparator { width: parent.width }
                    ItemDelegate {
                        objectName: "operatorOrange"
                        width: parent.width
                        text: qsTr("Orange Money")
                        onClicked: { PaymentController.setOperator("ORANGEMONEY"); operators.close() }
                    }
                }
            }
        }
    }
}
