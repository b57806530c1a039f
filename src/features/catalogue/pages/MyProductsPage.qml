pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Sells

// The signed-in user's own listings, or a shop's when its pages opened them:
// the listings page with `my` set.
SellsPage {
    id: mine
    my: true
    pageTitle: mine.routeShopId === "" ? qsTr("My Products") : qsTr("Products")
}
