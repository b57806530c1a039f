import QtQuick
import Quorvel.Controllers
import Quorvel.Sells

// The signed-in user's own listings, or a shop's when its pages opened them:
// the listings page with `my` set.
SellsPage {
    my: true
    pageTitle: String(Router.params()["shopId"] || "") === "" ? qsTr("My Products") : qsTr("Products")
}
