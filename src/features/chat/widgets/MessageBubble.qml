import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Quorvel.Chat
import Quorvel.Reviews
import Quorvel.Widgets

// One message of the conversation: the sender's picture, the quoted
// message, the content by kind, how long ago, the delivery mark and, for a
// failed send, the line that sends it again. A message composed here is
// sent by its sender, which the chat controller keeps under its uuid: a
// bubble built again finds the same send and never starts a second one.
Item {
    id: bubble
    objectName: "messageBubble_" + record.uuid

    required property message record
    required property chat conversation
    property real maxWidth: 300
    signal replyRequested(message record)
    signal quoteTapped(message quoted)

    readonly property bool own: record.own
    // Only a message composed here has a sender.
    readonly property MessageSender sender: record.id === 0 ? ChatController.sender(record.uuid) : null
    readonly property message shown: sender ? sender.message : record
    readonly property bool sending: sender ? sender.sending : false
    readonly property bool failed: sender ? sender.failed : (record.status === -1 || (record.id === 0 && record.sent === 1))
    readonly property int users: conversation.memberUsers
    readonly property bool canAnswer: shown.type === "discount" && conversation.hasChatable
        && (conversation.type === "cart" || conversation.type === "group")
        && (!shown.hasDiscount || shown.discountUserId !== ChatController.viewerId)
    property bool answersShown: canAnswer && shown.hasDiscount && shown.discountStatus === 0
    property int pendingAnswer: 0

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 10

    Component.onCompleted: {
        if (bubble.sender)
            bubble.sender.start()
    }

    // A part of the bubble is made from its own file once it shows, handed
    // the bubble it reads from.
    function fill(part: Loader, url: string) {
        if (part.active && part.status === Loader.Null)
            part.setSource(url, { bubble: bubble })
    }

    // Asks to confirm the answer (1 accept, -1 decline) to the discount.
    function confirmAnswer(answer: int) {
        bubble.pendingAnswer = answer
        answerConfirm.open()
    }

    function mark(): string {
        if (bubble.sending)
            return "\u{1F552}"
        if (bubble.shown.status <= 0)
            return ""
        const reads = bubble.shown.readsCount
        if (reads === 0)
            return "\u2713"
        if (reads < bubble.users - 1)
            return "\u25EF"
        return "\u2714"
    }

    RowLayout {
        id: row
        anchors.left: bubble.own ? undefined : parent.left
        anchors.right: bubble.own ? parent.right : undefined
        layoutDirection: bubble.own ? Qt.RightToLeft : Qt.LeftToRight
        spacing: 6

        ProfileCircle {
            Layout.alignment: Qt.AlignBottom
            url: bubble.shown.senderAvatar
        }
        SwipeToReply {
            Layout.preferredWidth: column.implicitWidth
            Layout.preferredHeight: column.implicitHeight
            onSwiped: bubble.replyRequested(bubble.shown)

            ColumnLayout {
                id: column
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    objectName: "bubbleSender"
                    visible: bubble.users > 1 && !bubble.own
                    text: "~ " + ChatViews.preview(bubble.shown.senderName)
                    font.pixelSize: 12
                    color: Themes.ink(Qt.color("#2196F3"), Shell.darkMode)
                }
                Rectangle {
                    Layout.preferredWidth: content.implicitWidth + 24
                    Layout.preferredHeight: content.implicitHeight + 20
                    radius: 20
                    color: bubble.own ? "#E3F2FD" : "#EEEEEE"
                    // A light bubble in either look: what it holds reads in
                    // the light look's colours.
                    Material.theme: Material.Light
                    ColumnLayout {
                        id: content
                        anchors.fill: parent
                        anchors.margins: 10
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 5
                        Loader {
                            id: quotePart
                            active: bubble.shown.hasQuote
                            visible: active
                            onActiveChanged: bubble.fill(quotePart, "BubbleQuote.qml")
                            Component.onCompleted: bubble.fill(quotePart, "BubbleQuote.qml")
                        }
                        TextMessage {
                            visible: bubble.shown.type === "text"
                            record: bubble.shown
                            maxWidth: bubble.maxWidth
                        }
                        Loader {
                            id: mediaPart
                            active: bubble.shown.type === "photo" && !bubble.shown.isAudio
                            visible: active
                            onActiveChanged: bubble.fill(mediaPart, "BubbleMedia.qml")
                            Component.onCompleted: bubble.fill(mediaPart, "BubbleMedia.qml")
                        }
                        AudioMessage {
                            visible: bubble.shown.type === "photo" && bubble.shown.isAudio
                            record: bubble.shown
                            sending: bubble.sending
                        }
                        Loader {
                            id: discountPart
                            active: bubble.shown.type === "discount"
                            visible: active
                            onActiveChanged: bubble.fill(discountPart, "BubbleDiscount.qml")
                            Component.onCompleted: bubble.fill(discountPart, "BubbleDiscount.qml")
                        }
                        Loader {
                            id: sellPart
                            active: bubble.shown.type === "sell" && bubble.shown.hasSell
                            visible: active
                            onActiveChanged: bubble.fill(sellPart, "BubbleSell.qml")
                            Component.onCompleted: bubble.fill(sellPart, "BubbleSell.qml")
                        }
                        Loader {
                            id: wishPart
                            active: bubble.shown.type === "wish" && bubble.shown.hasWish
                            visible: active
                            onActiveChanged: bubble.fill(wishPart, "BubbleWish.qml")
                            Component.onCompleted: bubble.fill(wishPart, "BubbleWish.qml")
                        }
                        Loader {
                            id: contactPart
                            active: bubble.shown.type === "contact" && bubble.shown.hasContact
                            visible: active
                            onActiveChanged: bubble.fill(contactPart, "BubbleContact.qml")
                            Component.onCompleted: bubble.fill(contactPart, "BubbleContact.qml")
                        }
                        Label {
                            textFormat: Text.PlainText
                            visible: bubble.shown.type === "shop" || bubble.shown.type === "contact"
                            text: ChatViews.preview(bubble.shown.caption)
                            font.bold: true
                        }
                        RowLayout {
                            spacing: 2
                            Label {
                                textFormat: Text.PlainText
                                text: ChatViews.iconGlyph(bubble.shown.icon)
                                font.pixelSize: 10
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: ReviewApp.timeAgo(bubble.shown.createdDate())
                                font.pixelSize: 10
                                opacity: 0.7
                            }
                            Label {
                                textFormat: Text.PlainText
                                objectName: "deliveryMark"
                                text: bubble.mark()
                                font.pixelSize: 12
                                color: text === "\u2714" ? "green" : "black"
                            }
                        }
                        Label {
                            objectName: "resendLine"
                            visible: bubble.failed
                            text: qsTr("Couldn't send message. Tap to resend")
                            color: "#FF5252"
                            font.pixelSize: 12
                            TapHandler {
                                onTapped: {
                                    if (bubble.sender)
                                        bubble.sender.resend()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Dialog {
        id: answerConfirm
        objectName: "discountAnswerConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        width: Math.min(parent ? parent.width - 48 : 360, 420)
        modal: true
        title: qsTr("Confirm")
        ColumnLayout {
            width: parent ? parent.width : implicitWidth
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: bubble.pendingAnswer === 1 ? qsTr("Are you sure you want to accept the discount?")
                    : qsTr("Are you sure you want to decline the discount?")
                wrapMode: Text.Wrap
            }
        }
        footer: DialogButtons {
            Button {
                objectName: "discountAnswerContinue"
                text: qsTr("Continue")
                onClicked: answerConfirm.accept()
            }
            Button {
                text: qsTr("Cancel")
                onClicked: answerConfirm.reject()
            }
        }
        onAccepted: {
            bubble.answersShown = false
            ChatController.answerDiscount(bubble.record, bubble.pendingAnswer)
        }
    }
}
