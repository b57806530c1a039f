import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The current shop's supplied amounts of today, this week, this month and
// this year, two cards a row; they follow the shop controller's current
// shop.
FigureCardsGrid {
    id: cards
    objectName: "shopBatchDashboardCards"

    readonly property shop current: ShopController.currentShop

    figures: [
        { "name": "todayBatches", "caption": qsTr("Today Supplies"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.todayBatches) },
        { "name": "weekBatches", "caption": qsTr("Week Supplies"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.weekBatches) },
        { "name": "monthBatches", "caption": qsTr("Month Supplies"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.monthBatches) },
        { "name": "yearBatches", "caption": qsTr("Year Supplies"),
          "text": Helpers.formatPrice(cards.current.currencyCode, cards.current.yearBatches) }
    ]
}
