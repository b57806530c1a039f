import QtQuick
import Quorvel.Orders
import QuorvelOrderShots

// The phone list of a shop's orders with a dozen orders, for tools/screens
// at the three widths.
Item {
    Component.onCompleted: {
        OrderShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: Orders {
            params: ({ "shop_id": "3" })
            isChild: true
        }
    }
}
