pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Returns
import Quorvel.Widgets

// The promotion filter sheet of the phone list and the wide table: the
// date range, the statuses and the branches (paged from "/warehouses",
// offline from the store). The choices go straight into the promotion
// controller; "Show Result" and "Reset" (which keeps the chosen statuses
// and branches) reload the list (applied).
FilterSheet {
    id: filters

    required property int shopId
    signal applied()

    namePrefix: "promotion"
    initialChildSize: 0.9
    onResetClicked: {
        PromotionController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: WorkflowFilterChoices {
        namePrefix: "promotion"
        controller: PromotionController
        statusTable: SettingController.promotionStatuses
        shopId: filters.shopId
    }
}
