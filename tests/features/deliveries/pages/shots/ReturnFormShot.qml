import QtQuick
import Quorvel.Returns
import QuorvelShipmentShots

// The form of a return of a market shop, for tools/screens at the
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
        sourceComponent: ReturnFormPage {
            params: ({ "shop_id": "3", "returnId": "5100" })
        }
    }
}
