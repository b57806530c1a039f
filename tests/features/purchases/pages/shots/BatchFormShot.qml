import QtQuick
import Quorvel.Supplies
import QuorvelProcurementShots

// The form of a supply of a market shop, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ProcurementShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: BatchFormPage {
            params: ({ "shop_id": "3", "batchId": "B3-2024-5-11-1" })
        }
    }
}
