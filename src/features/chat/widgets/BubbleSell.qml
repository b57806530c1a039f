import QtQuick
import Quorvel.Chat

// The sale a bubble's message carries.
SellMessage {
    id: part

    required property MessageBubble bubble

    record: part.bubble.shown.sell
}
