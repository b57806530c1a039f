pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// A bottom sheet with no trigger of its own, made the first time it opens.
// The product page opens a dozen editors this way, and making each sheet
// (its sheet and its popup) with the page held the page's first frame back.
BoundLoader {
    id: lazy

    property Component sheet: null
    property bool draggable: true
    property real initialSize: 0.9
    readonly property bool isOpen: lazy.item !== null && (lazy.item as BottomWidget).isOpen

    function open() {
        if (lazy.sheet === null)
            return
        lazy.active = true
        const made = lazy.item as BottomWidget
        made.open()
    }
    function close() {
        if (lazy.item !== null)
            (lazy.item as BottomWidget).close()
    }

    active: false
    sourceComponent: BottomWidget {
        sheet: lazy.sheet
        draggable: lazy.draggable
        initialSize: lazy.initialSize
    }
}
