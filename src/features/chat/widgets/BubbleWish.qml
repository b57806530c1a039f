import QtQuick
import Quorvel.Chat

// The wish a bubble's message carries.
WishMessage {
    id: part

    required property MessageBubble bubble

    record: part.bubble.shown.wish
}
