import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's purchased amounts of today, this week, this month and
// this year, two cards a row; they follow the shop controller's current
// shop.
FigureCardsGrid {
    id: cards
    objectName: "shopPurchaseDashboardCards"

    readonly property shop current: ShopController.currentShop

    figures: [
        { "name": "todayPurchases", "caption": qsTr("Today Purchases"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.todayPurchases) },
        { "name": "weekPurchases", "caption": qsTr("Week Purchases"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.weekPurchases) },
        { "name": "monthPurchases", "caption": qsTr("Month Purchases"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.monthPurchases) },
        { "name": "yearPurchases", "caption": qsTr("Year Purchases"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.yearPurchases) }
    ]
}
