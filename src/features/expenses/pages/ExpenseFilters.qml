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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    body: WorkflowFilterChoices {
        namePrefix: filters.namePrefix // qmllint disable unqualified
        controller: ExpenseController
        statusTable: SettingController.expenseStatuses
        shopId: filters.shopId // qmllint disable unqualified
        wide: filters.wide // qmllint disable unqualified
    }
}
