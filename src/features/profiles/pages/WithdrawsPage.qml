pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Tiles
import Quorvel.Widgets

// "Withdraws": the user's balance and past withdrawals, and "Withdraw",
// which pays the balance out to a mobile-money number.
Page {
    id: page
    objectName: "withdrawsPage"

    property var params: ({})
    // The number to pay to: the user's own until the dialog changes it.
    property string phone: ""
    readonly property string currency: "XAF"
    readonly property user user: AuthController.user

    function statusLabel(status) {
        return status === 1 ? qsTr("Pending") : status === 2 ? qsTr("Processed") : status === -1 ? qsTr("Cancelled") : ""
    }
    function statusColor(status) {
        return status === 1 ? "orange" : status === 2 ? "#FF4081" : "#FF5252"
    }

    Timer {
        running: true
        interval: 0
        onTriggered: {
            page.phone = page.user.phone
            WithdrawController.loadMore()
        }
    }

    header: ToolBar {
        Material.background: page.Material.backgroundColor
        Material.foreground: page.Material.foreground
        Material.elevation: 0
        height: 56
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "withdrawsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back"; color: page.Material.foreground }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Withdraws")
                font.pixelSize: 20
                font.bold: true
            }
            BusyIndicator {
                visible: WithdrawController.loading
                running: visible
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
            Button {
                objectName: "withdrawButton"
                Layout.rightMargin: 8
                highlighted: true
                enabled: WithdrawController.available > 0
                text: qsTr("Withdraw")
                onClicked: dialog.open()
            }
        }
    }

    ListView {
        id: list
        ListTopKeeper { view: list }
        objectName: "withdrawsList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        interactive: true
        model: WithdrawController.withdraws
        onDragEnded: if (contentY < -80) WithdrawController.refresh()
        onMovementEnded: {
            if (atYEnd && !WithdrawController.loading) {
                WithdrawController.loadMore()
                ProfileActions.reloadUser()
            }
        }
        header: listHead.view
        ViewPart {
            id: listHead
            part: Column {
                width: list.width
                ReferralStatsWidget {
                    objectName: "referralStats"
                    width: parent.width
                    currency: page.currency
                }
                Pane {
                    width: parent.width
                    contentItem: RowLayout {
                        Label { text: qsTr("Sales balance"); opacity: 0.7 }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            text: Helpers.formatPrice(page.currency, page.user.salesBalance)
                            font.bold: true
                        }
                    }
                }
            }
        }
        delegate: ItemDelegate {
            id: row
            required property withdraw record
            objectName: "withdrawRow"
            width: list.width
            contentItem: RowLayout {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Label {
                        textFormat: Text.PlainText
                        text: Helpers.formatPrice(page.currency, row.record.amount)
                        font.bold: true
                    }
                    Label { textFormat: Text.PlainText; text: row.record.tel + " "; opacity: 0.7 }
                }
                ColumnLayout {
                    spacing: 0
                    Label {
                        textFormat: Text.PlainText
                        objectName: "withdrawStatus"
                        Layout.alignment: Qt.AlignRight
                        visible: text !== ""
                        text: page.statusLabel(row.record.status)
                        color: Themes.ink(page.statusColor(row.record.status), page.Material.theme === Material.Dark)
                    }
                    Label {
                        textFormat: Text.PlainText
                        Layout.alignment: Qt.AlignRight
                        text: ReviewApp.timeAgo(row.record.createdDate())
                        font.pixelSize: 10
                    }
                }
            }
        }
    }

    LoadingWidget {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: WithdrawController.loading
    }

    ConfirmDialog {
        id: dialog
        objectName: "withdrawDialog"
        question: qsTr("Are you sure to do a withdrawal?")
        onAboutToShow: number.text = page.phone
        TextField {
            id: number
            objectName: "withdrawNumber"
            Layout.fillWidth: true
            placeholderText: qsTr("OM or MOMO number")
            inputMethodHints: Qt.ImhDialableCharactersOnly
            onTextEdited: page.phone = text
        }
        onAccepted: WithdrawController.confirm(page.phone)
    }
}
