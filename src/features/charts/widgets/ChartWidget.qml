import QtQuick
import QtQuick.Controls
import Quorvel.Charts
import Quorvel.Widgets

// A self-loading bar chart: the caller gives a title and a fetch; the chart
// shows a spinner while it loads, one bar per point, and the sum after the
// title.
Item {
    id: root

    property string title
    property chartFetch fetch
    readonly property ChartModel model: chart

    ChartModel {
        id: chart
        title: root.title
        fetch: root.fetch
    }

    Component.onCompleted: chart.start()

    Label {
        objectName: "chartEmpty"
        anchors.centerIn: parent
        visible: !chart.isLoading && chart.empty
        text: qsTr("Nothing to visualise at the moment")
    }

    VerticalBarChart {
        anchors.fill: parent
        model: chart
    }

    LoadingWidget {
        objectName: "chartLoading"
        anchors.centerIn: parent
        visible: chart.isLoading
    }
}
