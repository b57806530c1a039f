import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The returns filter sheet: the date range, the statuses, the creator and
// the validator. The choices go straight into the returns controller; "Show
// Result" and "Reset" reload the list (applied).
FilterSheet {
    id: filters

    required property int shopId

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
        shopId: filters.shopId
        staffFilters: [
            { "key": "creators", "title": qsTr("Select a creator"), "hint": qsTr("Tap here to select a creator") },
            { "key": "validators", "title": qsTr("Select a validator"), "hint": qsTr("Tap here to select a validator") }
        ]
    }
}
