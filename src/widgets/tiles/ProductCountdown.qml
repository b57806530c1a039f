import QtQuick
import Quorvel.Widgets

// A product card's countdown to the end of the product's promotion: a pink
// box with white figures; a tap opens the promotion.
CountdownWidget {
    id: countdown

    property ProductTileWidget tile: null

    promotion: countdown.tile.card.promotion
    clock: countdown.tile.clock
    decoration: CountdownDecoration {
        color: "#E91E63"
        radius: 8
        textColor: "white"
        padding: 4
    }
}
