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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    chart: ChartWidget {
        id: entry
        required property var modelData
        objectName: "orderChart"
        title: String(entry.modelData.title)
        fetch: statistics.listModel.statisticsFetch(String(entry.modelData.groupBy), String(entry.modelData.dateType)) // qmllint disable unqualified
    }
}
