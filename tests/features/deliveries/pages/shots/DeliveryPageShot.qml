import QtQuick
import Quorvel.Deliveries
import QuorvelShipmentShots

// The page of a delivery of a market shop, for tools/screens at the
// three widths.
Item {
    Component.onCompleted: {
        ShipmentShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: DeliveryPage {
            params: ({ "shop_id": "3", "deliveryId": "D320240512" })
        }
    }
}
