pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Orders
import Quorvel.Records

// The orders of the checkout group, one order card each, as the buyer sees
// them. The cards take their orders' changes in place.
Column {
    id: summary
    objectName: "orderSummary"
    property bool expanded: true

    Repeater {
        id: cards
        model: GroupController.checkoutOrders
        delegate: Column {
            id: slot
            required property order record
            required property int index
            width: summary.width
            OrderShopWidget {
                width: slot.width
                order: slot.record
                view: "orders"
                term: ""
                expanded: summary.expanded
                shopView: false
                showLinks: true
                showAvatar: true
            }
            Item {
                width: 1
                height: slot.index === cards.count - 1 ? 70 : 10
            }
        }
    }
}
