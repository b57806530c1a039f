pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Returns
import Quorvel.Widgets

// The deliveries filter sheet: the two dates, then the pickers. The phone
// offers status, branch, receiver, payment method, creator, processor,
// delivery agent and stock; the wide layout status, payment method,
// branches, receiver, creator, validator, processor, shipper and product,
// with its buttons in the title row. The choices go straight into the
// deliveries controller; "Show Result" and "Reset" reload the list
// (applied). The phone's "Reset" keeps the delivery agents, payment
// methods, branches and places; the wide one keeps every list.
FilterSheet {
    id: filters

    required property int shopId
    property bool wide: false

    signal applied()

    // The shop's places come again with the sheet, for the place cards.
    function openWithPlaces() {
        DeliveryController.loadPlaces(filters.shopId)
        filters.open()
    }

    namePrefix: "delivery"
    desktop: filters.wide
    initialChildSize: 0.9
    onResetClicked: {
        DeliveryController.resetFilters(filters.shopId, filters.wide)
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: WorkflowFilterChoices {
        namePrefix: "delivery"
        controller: DeliveryController
        statusTable: SettingController.deliveryStatuses
        shopId: filters.shopId
        wide: filters.wide
    }
}
