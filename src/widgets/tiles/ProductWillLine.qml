import QtQuick

// The offer toggle of the wish a card's product answers, as a line of text.
WillWidget {
    id: will

    property ProductTileWidget tile: null

    mode: "text"
    wish: will.tile.wish
    small: will.tile.small
}
