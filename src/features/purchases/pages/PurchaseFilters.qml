pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Returns
import Quorvel.Widgets

// The purchases filter sheet: the two dates, then the status, supplier,
// creator, validator and product pickers (a product offer unfolds its
// variants). The choices go straight into the purchases controller; "Show
// Result" and "Reset" (which keeps the chosen products and branches)
// reload the list (applied).
FilterSheet {
    id: filters

    property int shopId: 0

    signal applied()

    namePrefix: "purchase"
    initialChildSize: 0.9
    onResetClicked: {
        PurchaseController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: WorkflowFilterChoices {
        namePrefix: "purchase"
        controller: PurchaseController
        statusTable: SettingController.purchaseStatuses
        shopId: filters.shopId
    }
}
