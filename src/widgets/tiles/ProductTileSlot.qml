import QtQuick

// A part of a product card made only for the products that show it (the
// countdown, the offer line, the review summary, the quantity editor): the
// part's file is loaded with the card, whose state it reads, once `shown`.
// A file's component is compiled once for all cards, and a card that does
// not show the part holds nothing of it but this loader.
Loader {
    id: slot

    property ProductTileWidget tile: null
    property string file: ""
    property bool shown: false
    property bool completed: false

    function load() {
        if (slot.completed && slot.shown && slot.status === Loader.Null)
            slot.setSource(slot.file, { "tile": slot.tile })
    }

    active: shown
    visible: active
    onShownChanged: load()
    Component.onCompleted: {
        slot.completed = true
        slot.load()
    }
}
