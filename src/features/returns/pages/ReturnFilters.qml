pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets

// The returns filter sheet: the two dates, then the status, branch,
// customer, creator, validator and stock pickers. The choices go straight
// into the returns controller; "Show Result" and "Reset" (which keeps the
// chosen branches) reload the list (applied).
FilterSheet {
    id: filters

    required property int shopId

    signal applied()

    namePrefix: "return"
    initialChildSize: 0.9
    onResetClicked: {
        ReturnController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: WorkflowFilterChoices {
        namePrefix: "return"
        controller: ReturnController
        statusTable: SettingController.returnStatuses
        shopId: filters.shopId
    }
}
