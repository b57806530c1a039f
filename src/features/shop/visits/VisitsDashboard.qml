pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Charts
import Quorvel.Controllers
import Quorvel.Widgets

// The visits dashboard of one shop: the periods "Today", "Week", "Month"
// and "Year" in a tab bar above, and under each the charts of shop,
// product, collection and promotion visits with their tab bar below.
Item {
    id: dashboard

    // A tab of the bars 30 high. The style's tab asks 48: the bar then
    // stands its tabs 9 lower than its top and their titles, squeezed into
    // a room of 6, ran down into its underline.
    component VisitsTab: TabButton {
        implicitHeight: 30
        width: implicitWidth
        topPadding: 4
        bottomPadding: 4
    }

    required property int shopId
    readonly property var periods: ViewController.tabsDashboard(dashboard.shopId)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TabBar {
            id: periodBar
            objectName: "periodTabs"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 30
            Repeater {
                model: dashboard.periods
                delegate: VisitsTab {
                    required property var modelData
                    text: Helpers.asLabel(String(modelData.title))
                }
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: periodBar.currentIndex
            Repeater {
                model: dashboard.periods
                delegate: ColumnLayout {
                    id: period
                    required property var modelData
                    required property int index
                    spacing: 0

                    StackLayout {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        currentIndex: chartBar.currentIndex
                        Repeater {
                            model: period.modelData.charts
                            // A chart loads once its tab is first shown.
                            delegate: BoundLoader {
                                id: chartSlot
                                required property var modelData
                                required property int index
                                active: periodBar.currentIndex === period.index
                                        && chartBar.currentIndex === chartSlot.index || item !== null
                                sourceComponent: ChartWidget {
                                    objectName: "visitsChart"
                                    title: String(chartSlot.modelData.title)
                                    fetch: ViewController.statisticsFetch(String(chartSlot.modelData.groupBy),
                                                                          dashboard.shopId,
                                                                          String(chartSlot.modelData.dateType),
                                                                          ViewController.filterKey)
                                }
                            }
                        }
                    }

                    TabBar {
                        id: chartBar
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredHeight: 30
                        VisitsTab { text: qsTr("Shop") }
                        VisitsTab { text: qsTr("Product") }
                        VisitsTab { text: qsTr("Collection") }
                        VisitsTab { text: qsTr("Promotion") }
                    }
                }
            }
        }
    }
}
