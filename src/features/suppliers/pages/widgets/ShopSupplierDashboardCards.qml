import QtQuick
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's supplier counters: active and inactive suppliers, as
// the last refresh of the shop gave them.
FigureCardsGrid {
    id: cards
    objectName: "supplierCounters"
    // Read again whenever the current shop changes.
    readonly property var currentShop: ShopController.currentShop
    figures: cards.currentShop ? SupplierController.counters() : []
}
