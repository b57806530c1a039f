import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's returned amounts of today, this week, this month and
// this year, two cards a row; they follow the shop controller's current
// shop.
FigureCardsGrid {
    id: cards
    objectName: "shopReturnDashboardCards"

    readonly property shop current: ShopController.currentShop

    figures: [
        { "name": "todayReturns", "caption": qsTr("Today Returns"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.todayReturns) },
        { "name": "weekReturns", "caption": qsTr("Week Returns"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.weekReturns) },
        { "name": "monthReturns", "caption": qsTr("Month Returns"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.monthReturns) },
        { "name": "yearReturns", "caption": qsTr("Year Returns"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.yearReturns) }
    ]
}
