import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's expenses of today, this week, this month and this
// year, two cards a row; they follow the shop controller's current shop.
FigureCardsGrid {
    id: cards
    objectName: "shopExpenseDashboardCards"

    readonly property shop current: ShopController.currentShop

    figures: cards.current.currencyCode.length >= 0 ? ExpenseController.figureCards() : []
}
