import QtQuick
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records

// The current shop's customer counters: customers and prospects, then
// leads and suspended customers, as the last refresh of the shop gave them.
FigureCardsGrid {
    id: cards
    objectName: "customerCounters"
    // Read again whenever the current shop changes.
    readonly property shop currentShop: ShopController.currentShop
    figures: cards.currentShop ? CustomerController.counters() : []
}
