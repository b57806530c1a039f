import QtQuick
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's customer counters: customers and prospects, then
// leads and suspended customers, as the last refresh of the shop gave them.
FigureCardsGrid {
    id: cards
    objectName: "customerCounters"
    // Read again whenever the current shop changes.
    readonly property var currentShop: ShopController.currentShop
    figures: cards.currentShop ? CustomerController.counters() : []
}
