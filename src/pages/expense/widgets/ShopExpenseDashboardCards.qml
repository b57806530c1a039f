import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets

// The current shop's expenses of today, this week, this month and this
// year, two cards a row.
FigureCardsGrid {
    objectName: "shopExpenseDashboardCards"
    figures: {
        ShopController.currentShop
        return ExpenseController.figureCards()
    }
}
