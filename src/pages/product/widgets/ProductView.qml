import QtQuick
import Quorvel.Records

// One product on a black page of its own: its full-screen tile with the
// caller's header, without shop or collection. The tile is the page's black:
// a second black box under it would be filled again in every frame. Pagers
// reuse their pages, so the view follows the product it is given, the tile
// starting afresh for another one.
Item {
    id: view
    objectName: "productView"

    property product product
    property wish wish
    property bool hasWish: false
    property Component headerComponent: null
    property bool autoPlay: false
    // Kept for the callers that pass it; the tile fills the page.
    property real viewHeight: 0

    ProductTile {
        anchors.fill: parent
        product: view.product
        header: view.headerComponent
        wish: view.wish
        hasWish: view.hasWish
        autoPlay: view.autoPlay
    }
}
