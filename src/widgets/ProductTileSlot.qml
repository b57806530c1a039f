import QtQuick
import Quorvel

// A part of a product card made only for the products that show it (the
// countdown, the offer line, the review summary, the quantity editor): the
// part's file is loaded with the card, whose state it reads, when `active`.
// A file's component is compiled once for all cards; nothing is made for
// the cards that do not show the part.
Loader {
    id: slot

    property ProductTileWidget tile: null
    property string file: ""

    visible: active
    Component.onCompleted: slot.setSource(slot.file, { "tile": slot.tile })
}
