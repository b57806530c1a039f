import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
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
        && (!shown.hasDiscount || shown.discount.userId !== ChatController.viewerId)
    property bool answersShown: canAnswer && shown.hasDiscount && shown.discount.status === 0
    property int pendingAnswer: 0

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 10

    Component.onCompleted: {
        if (bubble.sender)
            bubble.sender.start()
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
                    objectName: "bubbleSender"
                    visible: bubble.users > 1 && !bubble.own
                    text: "~ " + bubble.shown.senderName
                    font.pixelSize: 12
                    color: "#2196F3"
                }
                Rectangle {
                    Layout.preferredWidth: content.implicitWidth + 24
                    Layout.preferredHeight: content.implicitHeight + 20
                    radius: 20
                    color: bubble.own ? "#E3F2FD" : "#EEEEEE"
                    ColumnLayout {
                        id: content
                        anchors.fill: parent
                        anchors.margins: 10
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 5
                        Loader {
                            active: bubble.shown.hasQuote
                            visible: active
                            sourceComponent: quoted
                        }
                        TextMessage {
                            visible: bubble.shown.type === "text"
                            record: bubble.shown
                            maxWidth: bubble.maxWidth
                        }
                        Loader {
                            active: bubble.shown.type === "photo" && !bubble.shown.isAudio
                            visible: active
                            sourceComponent: media
                        }
                        AudioMessage {
                            visible: bubble.shown.type === "photo" && bubble.shown.isAudio
                            record: bubble.shown
                            sending: bubble.sending
                        }
                        Loader {
                            active: bubble.shown.type === "discount"
                            visible: active
                            sourceComponent: discountBlock
                        }
                        Loader {
                            active: bubble.shown.type === "sell" && bubble.shown.hasSell
                            visible: active
                            sourceComponent: Component { SellMessage { record: bubble.shown.sell } }
                        }
                        Loader {
                            active: bubble.shown.type === "wish" && bubble.shown.hasWish
                            visible: active
                            sourceComponent: Component { WishMessage { record: bubble.shown.wish } }
                        }
                        Label {
                            visible: bubble.shown.type === "shop" || bubble.shown.type === "contact"
                            text: bubble.shown.caption
                            font.bold: true
                        }
                        RowLayout {
                            spacing: 2
                            Label {
                                text: ChatViews.iconGlyph(bubble.shown.icon)
                                font.pixelSize: 10
                            }
                            Label {
                                text: ReviewApp.timeAgo(bubble.shown.createdDate())
                                font.pixelSize: 10
                                opacity: 0.7
                            }
                            Label {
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

    Component {
        id: quoted
        MessageWidget {
            record: bubble.record.hasQuote ? ChatController.quotedOf(bubble.record) : bubble.record
            mine: ChatController.quotedOf(bubble.record).userId === ChatController.viewerId
            onTapped: bubble.quoteTapped(ChatController.quotedOf(bubble.record))
        }
    }

    Component {
        id: media
        Item {
            implicitWidth: Math.min(bubble.maxWidth, 250)
            implicitHeight: 250 + caption.implicitHeight
            ImageWidgetNoEvent {
                id: picture
                width: parent.width
                height: 250
                fit: Image.PreserveAspectFit
                url: bubble.shown.photo.url.length > 0 ? bubble.shown.photo.thumbnail
                    : (bubble.shown.photo.thumbnail.length > 0 ? "file://" + bubble.shown.photo.thumbnail : "")
            }
            Rectangle {
                objectName: "uploadRing"
                visible: bubble.sender !== null && bubble.sender.uploading
                x: 4
                y: 4
                width: 30
                height: 30
                radius: 15
                color: Qt.rgba(0, 0, 0, 0.4)
                border.color: "#90CAF9"
                Label {
                    objectName: "uploadPercent"
                    anchors.centerIn: parent
                    text: Math.floor((bubble.sender ? bubble.sender.progress : 0) * 100) + "%"
                    font.pixelSize: 8
                    color: "white"
                }
                TapHandler {
                    onTapped: {
                        if (bubble.sender)
                            bubble.sender.cancel()
                    }
                }
            }
            Label {
                anchors.right: picture.right
                anchors.rightMargin: 10
                anchors.bottom: picture.bottom
                anchors.bottomMargin: 4
                visible: bubble.shown.photo.size > 1
                text: Helpers.shortNumber(bubble.shown.photo.size)
                color: "white"
                font.pixelSize: 10
                background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38) }
            }
            LinkifyWidget {
                id: caption
                anchors.top: picture.bottom
                width: parent.width
                content: bubble.shown.caption
            }
        }
    }

    Component {
        id: discountBlock
        ColumnLayout {
            spacing: 6
            DiscountCard {
                proposal: bubble.shown.discount
                own: bubble.own
            }
            RowLayout {
                visible: !bubble.shown.hasDiscount || bubble.shown.discount.status !== 0
                Label {
                    objectName: "discountChip"
                    text: bubble.shown.hasDiscount && bubble.shown.discount.status === 1 ? qsTr("Accepted") : qsTr("Declined")
                    color: "white"
                    padding: 4
                    background: Rectangle {
                        radius: 10
                        color: bubble.shown.hasDiscount && bubble.shown.discount.status === 1 ? "#2196F3" : "red"
                    }
                }
                Button {
                    objectName: "discountChange"
                    visible: bubble.canAnswer
                    flat: true
                    text: qsTr("Change")
                    onClicked: bubble.answersShown = !bubble.answersShown
                }
            }
            RowLayout {
                visible: bubble.answersShown
                Button {
                    objectName: "discountDecline"
                    text: qsTr("Decline")
                    flat: true
                    onClicked: {
                        bubble.pendingAnswer = -1
                        answerConfirm.open()
                    }
                }
                Button {
                    objectName: "discountAccept"
                    text: qsTr("Accept")
                    highlighted: true
                    onClicked: {
                        bubble.pendingAnswer = 1
                        answerConfirm.open()
                    }
                }
            }
            LinkifyWidget {
                Layout.fillWidth: true
                content: bubble.shown.hasDiscount ? bubble.shown.discount.comment : ""
            }
        }
    }

    Dialog {
        id: answerConfirm
        objectName: "discountAnswerConfirm"
        parent: Overlay.overlay
        anchors.centerIn: parent
        modal: true
        title: qsTr("Confirm")
        Label {
            text: bubble.pendingAnswer === 1 ? qsTr("Are you sure you want to accept the discount?")
                : qsTr("Are you sure you want to decline the discount?")
            wrapMode: Text.Wrap
        }
        footer: DialogButtonBox {
            Button {
                objectName: "discountAnswerContinue"
                text: qsTr("Continue")
                DialogButtonBox.buttonRole: DialogButtonBox.AcceptRole
            }
            Button {
                text: qsTr("Cancel")
                DialogButtonBox.buttonRole: DialogButtonBox.RejectRole
            }
        }
        onAccepted: {
            bubble.answersShown = false
            ChatController.answerDiscount(bubble.record, bubble.pendingAnswer)
        }
    }
}
