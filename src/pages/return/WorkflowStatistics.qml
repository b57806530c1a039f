import QtQuick
import Quorvel.Charts
import Quorvel.Widgets

// The chart is made by a view, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The statistics of the returns and deliveries lists: one tab per filter
// with several choices, then the four periods or the chosen range.
StatisticsTabs {
    id: statistics

    required property int shopId
    // The controller whose chart(group, shopId) gives each chart's fetch.
    required property var source

    tabsName: "workflowStatisticsTabs"
    chart: ChartWidget {
        id: entry
        required property var modelData
        objectName: "workflowChart"
        title: String(entry.modelData.title)
        fetch: statistics.source.chart(String(entry.modelData.groupBy), statistics.shopId)
    }
}
