import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's deliveries of today, pending, upcoming, delivered,
// delayed and cancelled; the card of the list's status tab is marked, and a
// tap shows that tab (tapped).
FigureCardsGrid {
    id: cards
    objectName: "shopDeliveryDashboardCards"

    readonly property shop current: ShopController.currentShop

    columns: width >= 900 ? 6 : 3
    tappable: true
    figures: [
        { "name": "todayDeliveries", "caption": qsTr("Today"), "value": -10,
          "text": String(cards.current.todayDeliveriesCount), "selected": DeliveryController.statusTab === -10 },
        { "name": "pendingDeliveries", "caption": qsTr("Pending"), "value": 0,
          "text": String(cards.current.pendingDeliveriesCount), "selected": DeliveryController.statusTab === 0 },
        { "name": "upcomingDeliveries", "caption": qsTr("Upcoming"), "value": -11,
          "text": String(cards.current.upcomingDeliveriesCount), "selected": DeliveryController.statusTab === -11 },
        { "name": "deliveredDeliveries", "caption": qsTr("Delivered"), "value": 3,
          "text": String(cards.current.completedDeliveriesCount), "selected": DeliveryController.statusTab === 3 },
        { "name": "delayedDeliveries", "caption": qsTr("Delayed"), "value": -12,
          "text": String(cards.current.delayedDeliveriesCount), "selected": DeliveryController.statusTab === -12 },
        { "name": "cancelledDeliveries", "caption": qsTr("Cancelled"), "value": -1,
          "text": String(cards.current.cancelledDeliveriesCount), "selected": DeliveryController.statusTab === -1 }
    ]
}
