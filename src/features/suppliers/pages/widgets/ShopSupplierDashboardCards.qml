import QtQuick
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records

// The current shop's supplier counters: active and inactive suppliers, as
// the last refresh of the shop gave them.
FigureCardsGrid {
    id: cards
    objectName: "supplierCounters"
    // Read again whenever the current shop changes.
    readonly property shop currentShop: ShopController.currentShop
    figures: cards.currentShop ? SupplierController.counters() : []
}
