import QtQuick
import Quorvel.Records

// One product on a black page of its own: its full-screen tile with the
// caller's header, without shop or collection. The product is the one given
// when the view was made. A plain black box rather than a page: the feed's
// pager makes one for every listing it passes.
Rectangle {
    id: view
    objectName: "productView"

    property product product
    property wish wish
    property bool hasWish: false
    property Component headerComponent: null
    property bool autoPlay: false
    // Kept for the callers that pass it; the tile fills the page.
    property real viewHeight: 0

    property product shown
    Component.onCompleted: view.shown = view.product

    color: "black"

    ProductTile {
        anchors.fill: parent
        product: view.shown
        header: view.headerComponent
        wish: view.wish
        hasWish: view.hasWish
        autoPlay: view.autoPlay
    }
}
