import QtQuick
import Quorvel.Controllers
import Quorvel.Returns
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The supplies filter sheet: the date range and the statuses. The choices
// go straight into the supplies controller; "Show Result" and "Reset"
// reload the list (applied).
FilterSheet {
    id: filters

    signal applied()

    namePrefix: "batch"
    initialChildSize: 0.7
    onResetClicked: {
        BatchController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: WorkflowFilterChoices {
        namePrefix: "batch"
        controller: BatchController
        statusTable: SettingController.supplyStatuses
    }
}
