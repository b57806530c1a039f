pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Charts
import Quorvel.Widgets

// The statistics of the returns and deliveries lists: one tab per filter
// with several choices, then the four periods or the chosen range.
StatisticsTabs {
    id: statistics

    required property int shopId
    // The controller whose chart(group, shopId) gives each chart's fetch.
    required property var source

    // Each change of the source's filters, counted: a chart asks for its
    // fetch again, and loads again only when what it asks has changed.
    property int filtersSeen: 0

    function fetchOf(group: string, seen: int): chartFetch {
        return statistics.source.chart(group, statistics.shopId)
    }

    tabsName: "workflowStatisticsTabs"
    chart: ChartWidget {
        id: entry
        required property var modelData
        objectName: "workflowChart"
        title: String(entry.modelData.title)
        fetch: statistics.fetchOf(String(entry.modelData.groupBy), statistics.filtersSeen)
    }

    Connections {
        target: statistics.source
        function onFiltersChanged() {
            statistics.filtersSeen++
        }
    }
}
