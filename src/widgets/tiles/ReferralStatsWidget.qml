import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Tiles
import Quorvel.Widgets

// The signed-in user's referral figures: how many people they brought, the
// revenue that earned and the balance left, the money in `currency`.
Item {
    id: card
    objectName: "referralStatsWidget"

    property string currency: "XAF"

    implicitHeight: column.implicitHeight + 24

    ReferralFigures {
        id: figures
    }

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: card.width - 24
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
                    { label: qsTr("Total"), name: "referralTotal", figure: Helpers.shortNumber(figures.total, 0, false) },
                    { label: qsTr("Revenue"), name: "referralRevenue", figure: Helpers.formatPrice(card.currency, figures.revenue) },
                    { label: qsTr("Balance"), name: "referralBalance", figure: Helpers.formatPrice(card.currency, figures.balance) }
                ]
                delegate: ColumnLayout {
                    id: entry
                    required property var modelData
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    spacing: 12
                    Label {
                        textFormat: Text.PlainText
                        text: entry.modelData.label
                        font.pixelSize: 16
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: entry.modelData.name
                        text: entry.modelData.figure
                        font.bold: true
                    }
                }
            }
        }
    }
}
