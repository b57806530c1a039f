import QtQuick
import Quorvel.Expenses
import QuorvelExpenseShots

// A market shop's the expense form, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ExpenseShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: ExpenseFormPage {
            params: ({ "shop_id": "3" })
        }
    }
}
