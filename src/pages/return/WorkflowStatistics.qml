import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Charts

// The chart slots are made by views, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// A workflow list's statistics: one tab per filter with several choices,
// then the four periods or the chosen range; a chart loads once its tab is
// first shown, with the filters of that moment. `fetchFor` is the list
// controller's chart fetch of a group.
ColumnLayout {
    id: statistics

    property var charts: []
    required property int shopId
    // The controller whose chart(group, shopId) gives each chart's fetch.
    required property var source

    spacing: 0

    TabBar {
        id: bar
        objectName: "workflowStatisticsTabs"
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        Repeater {
            model: statistics.charts
            delegate: TabButton {
                required property var modelData
                width: Math.min(implicitWidth, Math.max(statistics.width / Math.max(1, statistics.charts.length), 48))
                leftPadding: 20
                rightPadding: 20
                text: String(modelData.tab)
            }
        }
    }
    StackLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        currentIndex: bar.currentIndex
        Repeater {
            model: statistics.charts
            delegate: Loader {
                id: slot
                required property var modelData
                required property int index
                active: bar.currentIndex === slot.index || item !== null
                sourceComponent: ChartWidget {
                    objectName: "workflowChart"
                    title: String(slot.modelData.title)
                    fetch: statistics.source.chart(String(slot.modelData.groupBy), statistics.shopId)
                }
            }
        }
    }
}
