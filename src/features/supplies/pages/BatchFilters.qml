import QtQuick
import Quorvel.Controllers
import Quorvel.Returns
import Quorvel.Widgets

// The supplies filter sheet: the two dates, then the status, branch,
// supplier, creator, validator and stock pickers. The choices go straight
// into the supplies controller; "Show Result" and "Reset" (which keeps the
// chosen branches) reload the list (applied).
FilterSheet {
    id: filters

    property int shopId: 0

    signal applied()

    namePrefix: "batch"
    initialChildSize: 0.9
    onResetClicked: {
        BatchController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    body: WorkflowFilterChoices {
        namePrefix: "batch"
        controller: BatchController
        statusTable: SettingController.supplyStatuses
        shopId: filters.shopId // qmllint disable unqualified
    }
}
