import QtQuick
import Quorvel.Purchases
import QuorvelProcurementShots

// The form of a purchase of a market shop, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ProcurementShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: PurchaseFormPage {
            params: ({ "shop_id": "3" })
        }
    }
}
