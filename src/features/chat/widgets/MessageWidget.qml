import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat

// A whole message in short: the quoted message of a bubble and the answer
// target above the composer.
Rectangle {
    id: compact
    objectName: "messageWidget"

    required property message record
    property bool mine: false
    signal tapped()

    radius: 8
    color: mine ? "#BBDEFB" : "#BDBDBD"
    implicitWidth: Math.min(300, column.implicitWidth + 16)
    implicitHeight: column.implicitHeight + 12

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 6
        spacing: 2
        Label {
            textFormat: Text.PlainText
            text: "~ " + ChatViews.preview(compact.record.senderName)
            font.pixelSize: 10
            color: "#FF4081"
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: compact.record.type === "text"
            text: compact.record.hasText && compact.record.textContent.length > 0 ? ChatViews.preview(compact.record.textContent) : "..."
            maximumLineCount: 3
            elide: Text.ElideRight
            wrapMode: Text.Wrap
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: compact.record.type === "photo" && compact.record.isAudio
            text: "\u{1F3B5} " + ChatViews.preview(compact.record.caption)
            elide: Text.ElideRight
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: compact.record.type === "photo" && !compact.record.isAudio
            text: "\u{1F5BC} " + ChatViews.preview(compact.record.caption)
            wrapMode: Text.Wrap
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: compact.record.type === "discount"
            text: compact.record.hasDiscount ? ChatViews.reductionText(compact.record.discount) + " — "
                + (compact.record.discount.comment.length > 0 ? ChatViews.preview(compact.record.discount.comment) : "...") : "..."
            wrapMode: Text.Wrap
        }
        Label {
            textFormat: Text.PlainText
            Layout.fillWidth: true
            visible: compact.record.type === "shop" || compact.record.type === "contact"
                || compact.record.type === "sell" || compact.record.type === "wish"
            text: ChatViews.preview(compact.record.content)
            elide: Text.ElideRight
        }
    }
    TapHandler { onTapped: compact.tapped() }
}
