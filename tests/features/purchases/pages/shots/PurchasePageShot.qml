import QtQuick
import Quorvel.Purchases
import QuorvelProcurementShots

// The page of a purchase of a market shop, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ProcurementShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: PurchasePage {
            params: ({ "shop_id": "3", "purchaseId": "P3-1715490" })
        }
    }
}
