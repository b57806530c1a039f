import QtQuick
import Quorvel.Promotions
import QuorvelExpenseShots

// A market shop's the promotions (the table on wide windows), for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ExpenseShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: Promotions {
            params: ({ "shop_id": "3" })
        }
    }
}
