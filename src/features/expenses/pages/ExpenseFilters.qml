pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Returns
import Quorvel.Widgets

// The expense filter sheet of the phone list and, with `wide`, of the wide
// table: the date range, then the status, category, creator, validator and
// invalidator pickers (the categories paged from "/expense_categories",
// offline from the store). The choices go straight into the expense
// controller; "Show Result" and "Reset" (which ends the date range and
// keeps what was picked) reload the list or the table (applied).
FilterSheet {
    id: filters

    required property int shopId
    property bool wide: false
    signal applied()

    namePrefix: filters.wide ? "expenseDesktop" : "expense"
    initialChildSize: 0.9
    onResetClicked: {
        ExpenseController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: WorkflowFilterChoices {
        namePrefix: filters.namePrefix
        controller: ExpenseController
        statusTable: SettingController.expenseStatuses
        shopId: filters.shopId
        wide: filters.wide
    }
}
