import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Shops

// The shop's dashboard for wide windows: the row of figure cards, the
// notice of a shop without products, then the statistics panels, `columns` to a row, each `panelHeight` high, the
// visits alone in the last row. Each panel needs the right to view what it
// counts (orders, deliveries, expenses, visits), and is made only while it
// is held.
ColumnLayout {
    id: wide

    required property shop shop
    required property int columns
    required property real panelHeight
    // How much higher the visits panel stands than the others.
    property real visitsExtra: 0
    readonly property bool dark: Material.theme === Material.Dark

    spacing: 16

    // One statistics panel of the grid, made only while it is `shown`, from
    // its file: a dashboard that shows no panel does not read it.
    component ChartSlot: Loader {
        id: slot
        property bool shown: false
        property real panelHeight: 0
        property string name: ""
        property string title: ""
        property var periods: []
        property var fetchOf: null
        active: slot.shown
        visible: slot.shown
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: slot.panelHeight
        function fill() {
            if (slot.shown && slot.status === Loader.Null)
                slot.setSource("qrc:/Quorvel/Shops/widgets/StatisticsPanel.qml", {
                    objectName: slot.name,
                    title: Qt.binding(() => slot.title),
                    periods: Qt.binding(() => slot.periods),
                    fetchOf: Qt.binding(() => slot.fetchOf)
                })
        }
        onShownChanged: slot.fill()
        Component.onCompleted: slot.fill()
    }

    ShopBoard {
        id: board
    }

    // Set once the window has drawn the dashboard: the panels under the first
    // row lie below the fold, and are made then rather than before the first
    // frame. From the event loop, not inside the swap's signal.
    property bool drawn: false
    Timer {
        id: afterFrame
        interval: 0
        onTriggered: wide.drawn = true
    }
    Connections {
        target: wide.Window.window
        enabled: !wide.drawn
        function onFrameSwapped() {
            afterFrame.start()
        }
    }

    PhoneDashboard {
        Layout.fillWidth: true
        shop: wide.shop
    }

    // Made only for a shop without products: most dashboards never show it.
    // Named by its file, so that a dashboard that never shows it does not
    // read it, nor the new-product entries it holds.
    Loader {
        visible: board.showNoProduct
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        source: board.showNoProduct ? "qrc:/Quorvel/Shops/widgets/NoProductNotice.qml" : ""
    }

    GridLayout {
        objectName: "dashboardPanels"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        columns: wide.columns
        rowSpacing: 16
        columnSpacing: 16

        ChartSlot {
            shown: board.showOrderPanels
            panelHeight: wide.panelHeight
            name: "ordersPanel"
            title: qsTr("Orders")
            periods: board.orderPeriods
            fetchOf: function(groupBy, dateType) { return board.chartFetch(groupBy, dateType, board.salesKey) }
        }
        ChartSlot {
            shown: board.showOrderPanels
            panelHeight: wide.panelHeight
            name: "topProductsPanel"
            title: qsTr("Top Products")
            periods: board.productPeriods
            fetchOf: function(groupBy, dateType) { return board.chartFetch(groupBy, dateType, board.salesKey) }
        }
        ChartSlot {
            shown: board.showOrderPanels && (wide.columns > 2 || wide.drawn)
            panelHeight: wide.panelHeight
            name: "topBranchesPanel"
            title: qsTr("Branches")
            periods: board.branchPeriods
            fetchOf: function(groupBy, dateType) { return board.chartFetch(groupBy, dateType, board.salesKey) }
        }
        ChartSlot {
            shown: board.showDeliveriesPanel && wide.drawn
            panelHeight: wide.panelHeight
            name: "deliveriesPanel"
            title: qsTr("Deliveries")
            periods: board.deliveryPeriods
            fetchOf: function(groupBy, dateType) { return board.deliveryChart(groupBy, dateType) }
        }
        ChartSlot {
            shown: board.showExpensesPanel && wide.drawn
            panelHeight: wide.panelHeight
            name: "expensesPanel"
            title: qsTr("Expenses")
            periods: ExpenseController.tabsDashboard()
            fetchOf: function(groupBy, dateType) { return ExpenseController.chart(groupBy, board.shopId, dateType) }
        }
        ChartSlot {
            shown: board.showPurchasesPanel && wide.drawn
            panelHeight: wide.panelHeight
            name: "purchasesPanel"
            title: qsTr("Purchases")
            periods: board.purchasePeriods
            fetchOf: function(groupBy, dateType) { return board.purchaseChart(groupBy, dateType) }
        }
        Loader {
            id: visits
            readonly property bool shown: board.showVisitsPanel && wide.drawn
            active: visits.shown
            visible: visits.shown
            Layout.fillWidth: true
            Layout.columnSpan: wide.columns
            Layout.preferredHeight: wide.panelHeight + wide.visitsExtra
            function fill() {
                if (visits.shown && visits.status === Loader.Null)
                    visits.setSource("qrc:/Quorvel/Shops/widgets/VisitsPanel.qml", {
                        dark: Qt.binding(() => wide.dark),
                        shopId: Qt.binding(() => board.shopId)
                    })
            }
            onActiveChanged: visits.fill()
            Component.onCompleted: visits.fill()
        }
    }
}
