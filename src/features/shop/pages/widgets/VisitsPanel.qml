import QtQuick
import QtQuick.Controls
import Quorvel.Visits

// The wide dashboard's panel of the shop's visits, in a file of its own so
// that a dashboard without it does not read the visits' charts.
Pane {
    id: panel
    objectName: "visitsPanel"

    required property bool dark
    required property int shopId

    padding: 8
    background: Rectangle {
        radius: 10
        color: panel.dark ? "#66000000" : "#ffffff"
        border.color: "#33808080"
    }
    VisitsDashboard {
        anchors.fill: parent
        shopId: panel.shopId
    }
}
