import QtQuick
import Quorvel.Supplies
import QuorvelProcurementShots

// The supplies list of a market shop, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ProcurementShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: Batches {
            params: ({ "shop_id": "3" })
        }
    }
}
