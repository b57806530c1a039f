pragma ComponentBehavior: Bound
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
    body: WorkflowFilterChoices {
        namePrefix: "batch"
        controller: BatchController
        statusTable: SettingController.supplyStatuses
        shopId: filters.shopId
    }
}
