pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Orders

// The orders of the checkout group, one order card each, as the buyer sees
// them.
Column {
    id: summary
    objectName: "orderSummary"
    property bool expanded: true

    Repeater {
        model: GroupController.checkoutOrders
        delegate: Column {
            id: slot
            required property var modelData
            required property int index
            width: summary.width
            OrderShopWidget {
                width: slot.width
                order: slot.modelData
                view: "orders"
                term: ""
                expanded: summary.expanded
                shopView: false
                showLinks: true
                showAvatar: true
            }
            Item {
                width: 1
                height: slot.index === GroupController.checkoutOrders.length - 1 ? 70 : 10
            }
        }
    }
}
