pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Quorvel.Administrators
import Quorvel.Controllers
import Quorvel.Customers
import Quorvel.Orders
import Quorvel.Promotions
import Quorvel.Records
import Quorvel.Reviews
import Quorvel.Sells
import Quorvel.Shops
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Widgets

// One shop's body, shown for the current shop. A member of its staff who
// may edit it sees the working tabs their rights allow, anyone else the
// shop's public tabs; in a sheet, or for a shop not saved yet, only the
// shop's details. A tab's page is made when it is first chosen. Those who
// may edit the shop get room at the bottom for the save bar.
ColumnLayout {
    id: details
    // The parts the component bodies below reach through their host.
    readonly property ShopBoard boardObject: board
    objectName: "businessDetailsPage"

    property bool bottomSheet: false
    // The height a tab's page is given.
    property real pageHeight: 600
    readonly property shop current: ShopController.currentShop
    readonly property bool editable: details.current.canEdit()
    readonly property string display: details.bottomSheet || board.idOf(details.current) < 1 ? "details"
                                                                                            : details.editable ? "owner" : "visitor"
    readonly property var tabList: details.display === "owner" ? board.ownerTabs
                                                               : details.display === "visitor" ? board.visitorTabs : []

    // The index of a tap on the tab bar.
    signal tabTapped(int index)

    spacing: 0

    // After the first frame: the cities from their first page, which the
    // shop's places are matched against.
    Timer {
        running: true
        interval: 0
        onTriggered: LocationController.reloadCities()
    }

    ShopBoard {
        id: board
    }

    // The index of the tab widget's slot holding a tab's page.
    function slotIndex(slot): int {
        return slot ? Number(slot.index) : -1
    }

    function contentOf(key: string): Component {
        switch (key) {
        case "dashboard": return dashboardTab
        case "orders": return ordersTab
        case "products": return productsTab
        case "collections": return collectionsTab
        case "catalogue": return catalogueTab
        case "promotions": return promotionsTab
        case "details": return detailsTab
        case "reviews": return reviewsTab
        case "customers": return customersTab
        case "stocks": return stocksTab
        case "history": return historyTab
        case "administrators": return administratorsTab
        }
        console.warn("No page for the tab", key)
        return null
    }

    ShopDetails {
        objectName: "businessDetailsOnly"
        visible: details.display === "details"
        Layout.fillWidth: true
        Layout.margins: 16
    }

    TabsWidget {
        id: tabs
        objectName: "businessTabs"
        visible: details.display !== "details"
        Layout.fillWidth: true
        Layout.preferredHeight: implicitHeight
        pageHeight: details.pageHeight
        tabs: details.tabList.map(t => String(t.text))
        contents: details.tabList.map(() => lazyTab)
        onChange: index => {
            console.debug("This is the index " + index)
            details.tabTapped(index)
        }
    }

    // Room for the save bar laid over the bottom edge.
    Item {
        visible: details.editable
        Layout.preferredHeight: 150
    }

    // A tab's page, made once its tab has been chosen.
    Component {
        id: lazyTab
        BoundLoader {
            id: slot
            readonly property int tabIndex: details.slotIndex(parent)
            readonly property string key: slot.tabIndex >= 0 && slot.tabIndex < details.tabList.length
                                          ? String(details.tabList[slot.tabIndex].key) : ""
            readonly property bool chosen: tabs.currentIndex === slot.tabIndex
            objectName: "businessTab_" + slot.key
            // Kept once made.
            active: false
            onChosenChanged: if (slot.chosen) slot.active = true
            Component.onCompleted: if (slot.chosen) slot.active = true
            sourceComponent: slot.key.length > 0 ? details.contentOf(slot.key) : null
        }
    }

    Component {
        id: dashboardTab
        // On desktops the order statistics and, below them, the purchase
        // statistics stand beside the column, each for those who may view
        // what it counts.
        Flickable {
            id: dashboardView
            objectName: "businessDashboardTab"
            readonly property bool desktop: (dashboardView.Window.window ? dashboardView.Window.window.width
                                                                         : dashboardView.width) >= 1200
            readonly property real half: (dashboardView.width - 12) / 2
            contentHeight: Math.max(dashboardColumn.implicitHeight + 24, beside.visible ? beside.implicitHeight : 0)
            clip: true
            BusinessDashboard {
                id: dashboardColumn
                x: 12
                y: 12
                width: (dashboardView.desktop ? dashboardView.half : dashboardView.width) - 24
            }
            Column {
                id: beside
                visible: dashboardView.desktop && (details.boardObject.showOrderPanels || details.boardObject.showPurchasesPanel)
                x: dashboardView.half + 12
                width: dashboardView.half
                spacing: 12
                StatisticsPanel {
                    objectName: "businessOrdersPanel"
                    visible: details.boardObject.showOrderPanels
                    width: parent.width
                    height: 360
                    title: qsTr("Orders")
                    periods: details.boardObject.orderPeriods
                    fetchOf: function(groupBy, dateType) { return board.chartFetch(groupBy, dateType, board.salesKey) }
                }
                StatisticsPanel {
                    objectName: "businessPurchasesPanel"
                    visible: details.boardObject.showPurchasesPanel
                    width: parent.width
                    height: 360
                    title: qsTr("Purchases")
                    periods: details.boardObject.purchasePeriods
                    fetchOf: function(groupBy, dateType) { return board.purchaseChart(groupBy, dateType) }
                }
            }
        }
    }
    Component {
        id: ordersTab
        Orders {
            isChild: true
            shopId: board.idOf(details.current)
        }
    }
    Component {
        id: productsTab
        SellsPage {
            isChild: true
            fixedType: "product"
            shop: details.current
            hasShop: true
            my: details.editable
        }
    }
    Component {
        id: collectionsTab
        SellsPage {
            isChild: true
            fixedType: "collection"
            shop: details.current
            hasShop: true
            my: details.editable
        }
    }
    Component {
        id: catalogueTab
        SellsPage {
            isChild: true
            shop: details.current
            hasShop: true
            my: false
        }
    }
    Component {
        id: promotionsTab
        PromotionsPublic {
            shopId: board.idOf(details.current)
        }
    }
    Component {
        id: detailsTab
        Flickable {
            contentHeight: shownDetails.implicitHeight + 32
            clip: true
            ShopDetails {
                id: shownDetails
                x: 16
                y: 16
                width: parent.width - 32
            }
        }
    }
    Component {
        id: reviewsTab
        Flickable {
            contentHeight: shopReviews.implicitHeight + 24
            clip: true
            ReviewsWidget {
                id: shopReviews
                x: 12
                y: 12
                width: parent.width - 24
                mode: "icon"
                review: ReviewApp.reviewFor(details.current, board.idOf(details.current), "shop")
            }
        }
    }
    Component {
        id: customersTab
        CustomersPage {
            isChild: true
            pageShopId: board.idOf(details.current)
        }
    }
    Component {
        id: stocksTab
        Stocks {
            isChild: true
            shop: details.current
        }
    }
    Component {
        id: historyTab
        Histories {
            isChild: true
            shop: details.current
        }
    }
    Component {
        id: administratorsTab
        AdministratorsPage {
            embedded: true
            shop: details.current
        }
    }
}
