import QtQuick
import Quorvel.Financials
import QuorvelExpenseShots

// A market shop's the income statement, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ExpenseShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: IncomeStatementPage {
            params: ({ "shop_id": "3" })
        }
    }
}
