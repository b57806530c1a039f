import QtQuick
import Quorvel.Chat
import Quorvel.Widgets

// The person a bubble's "contact" message shares: their card, whose tap
// opens the person.
ContactCard {
    id: part

    required property MessageBubble bubble

    user: part.bubble.shown.contact
}
