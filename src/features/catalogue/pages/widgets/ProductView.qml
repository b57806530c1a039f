pragma ComponentBehavior: Bound
import QtQuick

// One product on a black page of its own: its full-screen tile with the
// caller's header, without shop or collection. The view is the tile itself,
// whose black is the page's: a box around it would be one more item for the
// renderer to walk at each swipe of a pager. Pagers reuse their pages, so
// the view follows the product it is given, the tile starting afresh for
// another one.
ProductTile {
    id: view

    property alias headerComponent: view.header
    // Kept for the callers that pass it; the tile fills the page.
    property real viewHeight: 0
}
