pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Charts
import Quorvel.Widgets

// A dashboard panel of charts: the periods in a tab bar above when there
// are several, the charts of the chosen period in a second one, and the
// chosen chart under them, loaded once first shown.
Pane {
    id: panel

    // ChartPeriod values.
    required property var periods
    required property string title
    // Makes the fetch of one chart: function(groupBy, dateType).
    required property var fetchOf
    readonly property bool dark: Material.theme === Material.Dark
    readonly property var period: panel.periods.length > 0
                                  ? panel.periods[Math.min(periodBar.currentIndex, panel.periods.length - 1)]
                                  : null
    readonly property var charts: panel.period ? panel.period.charts : []

    padding: 8
    background: Rectangle {
        radius: 10
        color: panel.dark ? "#66000000" : "#ffffff"
        border.color: panel.dark ? "#33000000" : "#33808080"
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 4

        Label {
            textFormat: Text.PlainText
            text: panel.title
            font.bold: true
        }
        FitTabBar {
            id: periodBar
            Layout.fillWidth: true
            visible: panel.periods.length > 1
            Repeater {
                model: panel.periods
                delegate: FitTabButton {
                    required property var modelData
                    text: Helpers.asLabel(String(modelData.title))
                }
            }
        }
        FitTabBar {
            id: chartBar
            Layout.fillWidth: true
            Repeater {
                model: panel.charts
                delegate: FitTabButton {
                    required property var modelData
                    text: Helpers.asLabel(String(modelData.tab) || String(modelData.title))
                }
            }
        }
        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: chartBar.currentIndex
            Repeater {
                model: panel.charts
                delegate: BoundLoader {
                    id: slot
                    required property var modelData
                    required property int index
                    active: chartBar.currentIndex === slot.index || item !== null
                    sourceComponent: ChartWidget {
                        title: String(slot.modelData.title)
                        fetch: panel.fetchOf(String(slot.modelData.groupBy), String(slot.modelData.dateType))
                    }
                }
            }
        }
    }
}
