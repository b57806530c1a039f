import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The returns filter sheet: the date range and the statuses. The choices go
// straight into the returns controller; "Show Result" and "Reset" reload the
// list (applied).
FilterSheet {
    id: filters

    signal applied()

    namePrefix: "return"
    initialChildSize: 0.7
    onResetClicked: {
        ReturnController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: WorkflowFilterChoices {
        namePrefix: "return"
        controller: ReturnController
        statusTable: SettingController.returnStatuses
    }
}
