import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's deliveries of today, pending, upcoming, delivered,
// delayed and cancelled; the card of the list's status tab is marked, and a
// tap shows that tab (tapped).
TappableFigureCardsGrid {
    id: cards
    objectName: "shopDeliveryDashboardCards"

    readonly property shop current: ShopController.currentShop

    columns: width >= 900 ? 6 : 3
    figures: DeliveryController.dashboardFigures(cards.current, DeliveryController.statusTab)
}
