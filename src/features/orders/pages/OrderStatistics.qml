pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Charts
import Quorvel.Orders
import Quorvel.Widgets

// The order statistics of the current shop: one tab per filter with
// several choices, then the four periods or the chosen range.
StatisticsTabs {
    id: statistics

    required property OrderListModel listModel

    tabsName: "orderStatisticsTabs"
    charts: statistics.listModel.charts
    chart: ChartWidget {
        id: entry
        required property var modelData
        objectName: "orderChart"
        title: String(entry.modelData.title)
        fetch: statistics.listModel.statisticsFetch(String(entry.modelData.groupBy), String(entry.modelData.dateType))
    }
}
