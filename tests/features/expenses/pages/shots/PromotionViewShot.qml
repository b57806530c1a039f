import QtQuick
import Quorvel.Promotions
import QuorvelExpenseShots

// A market shop's a promotion's page, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ExpenseShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: PromotionView {
            params: ({ "shop_id": "3", "promotionId": "40" })
        }
    }
}
