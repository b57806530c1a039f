import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// The signed-in user's referral figures: how many people they brought, the
// revenue that earned and the balance left, the money in `currency`.
Pane {
    id: card
    objectName: "referralStatsWidget"

    property string currency: "XAF"
    readonly property user user: AuthController.user

    padding: 12

    contentItem: ColumnLayout {
        spacing: 5
        Label {
            text: qsTr("Referrals")
            font.pixelSize: 20
            font.bold: true
        }
        RowLayout {
            Layout.fillWidth: true
            Repeater {
                model: [
                    { label: qsTr("Total"), name: "referralTotal", figure: Helpers.shortNumber(card.user.totalReferrals, 0, false) },
                    { label: qsTr("Revenue"), name: "referralRevenue", figure: Helpers.formatPrice(card.currency, card.user.referralRevenue) },
                    { label: qsTr("Balance"), name: "referralBalance", figure: Helpers.formatPrice(card.currency, card.user.referralBalance) }
                ]
                delegate: ColumnLayout {
                    id: column
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 12
                    Label {
                        text: column.modelData.label
                        font.pixelSize: 16
                    }
                    Label {
                        objectName: column.modelData.name
                        text: column.modelData.figure
                        font.bold: true
                    }
                }
            }
        }
    }
}
