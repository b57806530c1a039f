import QtQuick
import Quorvel.Deliveries
import QuorvelShipmentShots

// The deliveries list of a market shop (the table on wide windows), for
// tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ShipmentShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: Deliveries {
            params: ({ "shop_id": "3" })
        }
    }
}
