pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel.Widgets

// The statistics of a workflow list: one tab per chart entry (its `tab`),
// and under it the chart made from `chart`, which is given the entry as its
// modelData. A chart is made once its tab is first shown, with the filters
// of that moment, and kept.
ColumnLayout {
    id: statistics

    property var charts: []
    property Component chart: null
    property string tabsName: "statisticsTabs"
    // The tab the person chose, by its label: charts that change under it
    // (new filters, new counts) show it again where it is still offered.
    property string chosenTab: ""

    spacing: 0

    FitTabBar {
        id: bar
        objectName: statistics.tabsName
        Layout.fillWidth: true
        // At its own height: held to less, its tabs and their underline
        // reached down over the top of the chart.
        Repeater {
            model: statistics.charts
            delegate: FitTabButton {
                required property var modelData
                text: Helpers.asLabel(String(modelData.tab))
                onClicked: statistics.chosenTab = text
            }
            onItemAdded: (index, item) => {
                if (statistics.chosenTab.length > 0 && item.text === statistics.chosenTab)
                    bar.setCurrentIndex(index)
            }
        }
    }
    // Each chart's slot fills the space under the tabs, the current one
    // shown. Not a StackLayout: Qt's left a slot made anew when the charts
    // changed (a tab added once the list's filters came) at no size, so the
    // chart under the chosen tab drew nothing.
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Repeater {
            model: statistics.charts
            delegate: Item {
                id: slot
                required property var modelData
                required property int index
                readonly property bool current: bar.currentIndex === slot.index
                property bool shown: false
                anchors.fill: parent
                visible: slot.current

                onCurrentChanged: slot.shown = slot.shown || slot.current
                Component.onCompleted: slot.shown = slot.current

                Repeater {
                    model: slot.shown ? [slot.modelData] : []
                    delegate: statistics.chart
                    onItemAdded: (index, item) => item.anchors.fill = slot
                }
            }
        }
    }
}
