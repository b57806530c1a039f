import QtQuick
import Quorvel.Returns
import QuorvelShipmentShots

// The returns list of a market shop, for tools/screens at the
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
        sourceComponent: Returns {
            params: ({ "shop_id": "3" })
        }
    }
}
