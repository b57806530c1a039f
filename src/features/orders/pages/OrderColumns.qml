pragma Singleton
import QtQuick

// The columns of the order's line table on tablet and desktop widths, shared
// by the wide header's titles and every line row under them so that both
// line up: fixed stock and quantity columns, the description, price and
// total sharing the rest 2 : 1 : 1, and the action column while the order
// is open. Columns are 8 apart.
QtObject {
    readonly property int stock: 100
    readonly property int quantity: 100
    readonly property int action: 56
    readonly property int gap: 8

    // The width of one share for a row `width` wide.
    function unit(width: real, open: bool): real {
        const fixed = stock + quantity + 4 * gap + (open ? gap + action : 0)
        return Math.max(0, (width - fixed) / 4)
    }
}
