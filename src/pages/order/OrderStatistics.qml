import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Charts
import Quorvel.Orders

// The chart slots are made by views, which on this Qt cannot make
// components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

// The order statistics of the current shop: one tab per filter with
// several choices, then the four periods or the chosen range; a chart loads
// once its tab is first shown, with the filters of that moment.
ColumnLayout {
    id: statistics

    required property OrderListModel listModel
    readonly property var charts: statistics.listModel.charts

    spacing: 0

    TabBar {
        id: bar
        objectName: "orderStatisticsTabs"
        Layout.fillWidth: true
        Layout.preferredHeight: 36
        Repeater {
            model: statistics.charts
            delegate: TabButton {
                required property var modelData
                // Tabs too wide for a narrow panel share it instead of
                // scrolling the first one out of sight.
                width: Math.min(implicitWidth, Math.max(statistics.width / Math.max(1, statistics.charts.length), 48))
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
                    objectName: "orderChart"
                    title: String(slot.modelData.title)
                    fetch: statistics.listModel.statisticsFetch(String(slot.modelData.groupBy),
                                                                String(slot.modelData.dateType))
                }
            }
        }
    }
}
