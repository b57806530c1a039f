import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat

// The discount a bubble's message proposes: the card, the answer given
// and, for the one who may answer, the buttons that ask the bubble to
// confirm an answer.
ColumnLayout {
    id: part

    required property MessageBubble bubble

    spacing: 6
    DiscountCard {
        proposal: part.bubble.shown.discount
        own: part.bubble.own
    }
    RowLayout {
        visible: !part.bubble.shown.hasDiscount || part.bubble.shown.discountStatus !== 0
        Label {
            textFormat: Text.PlainText
            objectName: "discountChip"
            text: part.bubble.shown.hasDiscount && part.bubble.shown.discountStatus === 1 ? qsTr("Accepted") : qsTr("Declined")
            color: "white"
            padding: 4
            background: Rectangle {
                radius: 10
                color: part.bubble.shown.hasDiscount && part.bubble.shown.discountStatus === 1 ? "#2196F3" : "red"
            }
        }
        Button {
            objectName: "discountChange"
            visible: part.bubble.canAnswer
            flat: true
            text: qsTr("Change")
            onClicked: part.bubble.answersShown = !part.bubble.answersShown
        }
    }
    RowLayout {
        visible: part.bubble.answersShown
        Button {
            objectName: "discountDecline"
            text: qsTr("Decline")
            flat: true
            onClicked: {
                part.bubble.confirmAnswer(-1)
            }
        }
        Button {
            objectName: "discountAccept"
            text: qsTr("Accept")
            highlighted: true
            onClicked: {
                part.bubble.confirmAnswer(1)
            }
        }
    }
    LinkifyWidget {
        Layout.fillWidth: true
        content: part.bubble.shown.hasDiscount ? part.bubble.shown.discount.comment : ""
    }
}
