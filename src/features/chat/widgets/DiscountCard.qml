import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Records

// A discount proposal's rows: the reduction, the price and the new price,
// as they will be charged.
Rectangle {
    id: card
    objectName: "discountCard"

    required property discount proposal
    property bool own: false

    radius: 8
    color: own ? Qt.rgba(0.13, 0.59, 0.95, 0.2) : Qt.rgba(0.62, 0.62, 0.62, 0.2)
    implicitWidth: 260
    implicitHeight: rows.implicitHeight + 16

    GridLayout {
        id: rows
        anchors.fill: parent
        anchors.margins: 8
        columns: 2
        Label { Layout.fillWidth: true; text: qsTr("Discount") }
        Label { textFormat: Text.PlainText; objectName: "discountReduction"; text: ChatViews.reductionText(card.proposal) }
        Label { Layout.fillWidth: true; text: qsTr("Price") }
        Label { textFormat: Text.PlainText; objectName: "discountPrice"; text: ChatViews.chargedPrice(card.proposal.currencyCode, card.proposal.originalPrice) }
        Label { Layout.fillWidth: true; text: qsTr("New price") }
        Label { textFormat: Text.PlainText; objectName: "discountNewPrice"; text: ChatViews.chargedPrice(card.proposal.currencyCode, card.proposal.price) }
    }
}
