pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Widgets

// "Payments": the wallet's credit and "Recharge my account" for a signed-in
// user, and the payments kept; a pull asks the server for the newest 20.
Page {
    id: page
    objectName: "paymentsPage"

    property var params: ({})

    // The status's colour, made to read on the look's background.
    function statusColor(status) {
        const named = status === -1 ? "red" : status === 0 ? "#FFC107" : status === 1 ? "orange" : status === 2 ? "green" : ""
        return named === "" ? page.Material.foreground : Themes.ink(named, page.Material.theme === Material.Dark)
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "paymentsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back" }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Payments")
                font.pixelSize: 20
                font.weight: Font.Medium
            }
            Button {
                objectName: "rechargeAccount"
                visible: PaymentController.signedIn
                highlighted: true
                text: qsTr("Recharge my account")
                onClicked: Shell.to("/payments/0")
            }
        }
    }

    ListView {
        id: list
        objectName: "paymentsList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -80) PaymentController.refreshHistory()
        model: PaymentController.payments
        header: listHead.view
        ViewPart {
            id: listHead
            part: Label {
                textFormat: Text.PlainText
                objectName: "creditLine"
                visible: PaymentController.signedIn
                width: list.width
                height: visible ? 30 : 0
                leftPadding: 12
                verticalAlignment: Text.AlignVCenter
                color: Themes.ink(Qt.color("blue"), Shell.darkMode)
                font.weight: Font.Bold
                text: qsTr("Total credit | @count").replace("@count",
                          Helpers.formatPrice(AuthController.user.currencyCode, AuthController.user.credit))
            }
        }
        delegate: ItemDelegate {
            id: row
            required property var modelData
            readonly property payment record: row.modelData
            objectName: "paymentRow"
            width: list.width
            // Its own face replaces the delegate's text: a screen reader reads
            // the payment's amount and status.
            Accessible.name: Helpers.formatPrice(row.record.currencyCode, row.record.amount) + " "
                             + row.record.getStatusText()
            onClicked: {
                const route = PaymentController.routeOf(row.record)
                if (route !== "")
                    Shell.to(route)
            }
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        textFormat: Text.PlainText
                        text: Helpers.formatPrice(row.record.currencyCode, row.record.amount)
                        font.weight: Font.Bold
                    }
                    Label { textFormat: Text.PlainText; text: row.record.operator + " "; opacity: 0.7 }
                    Label { textFormat: Text.PlainText; text: row.record.phone + " "; opacity: 0.7 }
                }
                // Held to its labels, at the row's right end.
                ColumnLayout {
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignRight
                    Label {
                        textFormat: Text.PlainText
                        objectName: "paymentStatus"
                        Layout.alignment: Qt.AlignRight
                        text: row.record.getStatusText()
                        color: page.statusColor(CartActions.paymentStatus(row.record))
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignRight
                        text: ReviewApp.timeAgo(PaymentController.createdAt(row.record))
                        font.pixelSize: 10
                    }
                }
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: PaymentController.loadingHistory
        visible: running
    }
}
