import QtQuick
import Quorvel.Chat

// The message a bubble's message quotes; a tap tells the bubble.
MessageWidget {
    id: part

    required property MessageBubble bubble
    readonly property message quoted: ChatController.quotedOf(part.bubble.record)

    record: part.bubble.record.hasQuote ? part.quoted : part.bubble.record
    mine: part.quoted.userId === ChatController.viewerId
    onTapped: part.bubble.quoteTapped(part.quoted)
}
