pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Orders
import Quorvel.Widgets

// A shop's orders. On phones, on tablets held upright and whenever the
// page sits inside another page it is the phone list: a search bar, the
// shop's figures, the statistics, the active filters, the count line with
// the exports and the total, and one order card per order, ten more each
// time the end is reached. Otherwise it is the wide order table.
Page {
    id: page
    objectName: "ordersPage"

    property var params: ({})
    property bool isChild: false
    // The id of the shop the page was given; 0: the route and the current
    // shop decide.
    property int shopId: 0
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property bool dark: Material.theme === Material.Dark
    readonly property real frameWidth: page.width
    readonly property bool wide: !page.isChild
                                 && (page.frameWidth >= 1200
                                     || (page.frameWidth >= 600 && page.width > page.height))

    BoundLoader {
        id: phoneSlot
        objectName: "ordersPhoneSlot"
        anchors.fill: parent
        active: !page.wide
        sourceComponent: phoneList
    }
    BoundLoader {
        id: desktopSlot
        objectName: "ordersDesktopSlot"
        anchors.fill: parent
        active: page.wide
        sourceComponent: OrdersDesktop {
            params: page.routeParams
            shopId: page.shopId
            showTitleBar: true
        }
    }

    Component {
        id: phoneList

        Item {

            OrderListModel {
                id: orders
                objectName: "ordersModel"
                params: page.routeParams
                givenShopId: page.shopId
                isChild: page.isChild
            }

            // After the first frame: the page does not wait for its loads.
            // A list taken away as the page widens lingers until the
            // event is over and asks nothing.
            Timer {
                interval: 0
                running: !page.wide
                onTriggered: orders.setUp()
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 0

                ToolBar {
                    visible: !page.isChild
                    Layout.fillWidth: true
                    Material.background: Themes.look(Material.theme === Material.Dark).background
                    // The style's shadow (4) is a layer under the bar. The software
                    // scene graph draws no shadow from it, only the bar, and paints
                    // it again at every frame, the search row below with it: there
                    // the bar has none, and looks the same.
                    Material.elevation: GraphicsInfo.api === GraphicsInfo.Software ? 0 : 4
                    Material.foreground: Material.primaryTextColor
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        BackButton {
                            objectName: "ordersBack"
                        }
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Orders")
                            font.pixelSize: 20
                            font.bold: true
                        }
                        Button {
                            objectName: "ordersAdd"
                            visible: Helpers.can("create", "Order")
                            highlighted: true
                            text: qsTr("Add")
                            onClicked: orders.addOrder()
                        }
                        ToolButton {
                            objectName: "ordersPrinters"
                            text: "\u2699"
                            Accessible.name: qsTr("Printer settings")
                            font.pixelSize: 20
                            onClicked: Router.to("/printer_settings/order")
                        }
                    }
                }

                // The search bar stays in place while the list scrolls.
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 8
                    TextField {
                        id: search
                        objectName: "ordersSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search...")
                        color: page.dark ? "white" : Material.foreground
                        text: orders.searchText
                        onTextEdited: orders.searchText = search.text
                        onAccepted: orders.submitSearch(search.text)
                    }
                    ToolButton {
                        objectName: "ordersClearSearch"
                        visible: search.text.length > 0
                        text: "\u2715"
                        Accessible.name: qsTr("Clear")
                        onClicked: orders.clearSearch()
                    }
                    ScanButton {
                        objectName: "ordersScan"
                    }
                    ToolButton {
                        objectName: "ordersFilterButton"
                        Layout.rightMargin: 10
                        text: "\u2637"
                        Accessible.name: qsTr("Filter")
                        font.pixelSize: 20
                        onClicked: filterSheet.open()
                    }
                }

                ListView {
                    id: list
                    ListTopKeeper { view: list }
                    objectName: "ordersList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: orders.cards
                    reuseItems: true
                    boundsBehavior: Flickable.DragOverBounds

                    header: listHead.view
                    ViewPart {
                        id: listHead
                        part: ColumnLayout {
                            width: list.width
                            spacing: 8

                            Loader {
                                objectName: "ordersFigures"
                                Layout.fillWidth: true
                                Layout.margins: 12
                                readonly property string cards: "qrc:/Quorvel/Orders/widgets/ShopOrderDashboardCards.qml"
                                active: orders.currentShopId >= 1 && !page.isChild && orders.searchText.length === 0
                                visible: active
                                source: active ? cards : ""
                            }

                            OrderStatistics {
                                objectName: "ordersStatistics"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 250
                                listModel: orders
                                visible: orders.charts.length > 0 && orders.currentShopId >= 1 && !page.isChild
                                         && orders.searchText.length === 0
                            }

                            OrderFilterChips {
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                listModel: orders
                            }

                            RowLayout {
                                objectName: "ordersCountLine"
                                visible: orders.total > 0
                                Layout.fillWidth: true
                                Layout.leftMargin: 12
                                Layout.rightMargin: 12
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "ordersCount"
                                    Layout.fillWidth: true
                                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                                              { "count": orders.shownCount, "total": orders.total })
                                }
                                ToolButton {
                                    objectName: "ordersExport"
                                    text: "\u21C5 " + qsTr("Export")
                                    Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                                    onClicked: exportSheet.openWith(orders.ordersUrl(), orders.productsUrl())
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    objectName: "ordersTotalAmount"
                                    text: orders.ordersTotalText
                                    font.pixelSize: 16
                                    font.bold: true
                                }
                            }

                            RowLayout {
                                Layout.leftMargin: 12
                                Button {
                                    objectName: "ordersModeOrders"
                                    flat: true
                                    text: qsTr("Orders")
                                    Material.foreground: orders.viewMode === "orders" ? Material.primaryTextColor : Material.secondaryTextColor
                                    onClicked: orders.viewMode = "orders"
                                }
                                Button {
                                    objectName: "ordersModeProducts"
                                    flat: true
                                    text: qsTr("Products")
                                    Material.foreground: orders.viewMode === "orders" ? Material.secondaryTextColor : Material.primaryTextColor
                                    onClicked: orders.viewMode = "products"
                                }
                            }
                        }
                    }

                    // Each row draws its own height and the line below it.
                    delegate: OrderListTile {
                        width: list.width
                        dark: page.dark
                        listModel: orders
                    }

                    footer: listFoot.view
                    ViewPart {
                        id: listFoot
                        part: Item {
                            width: list.width
                            height: 70
                        }
                    }

                    // Scrolling to the end asks for the next page; nothing is
                    // asked while one is awaited or none remains. A list that
                    // only grows or shrinks (a hidden block) asks nothing.
                    onMovementEnded: {
                        if (list.atYEnd && list.count > 0)
                            orders.nextPage()
                    }
                    // Pulling down from the top starts the list and its
                    // figures afresh.
                    onDragEnded: {
                        if (list.contentY < list.originY - 64)
                            orders.reload()
                    }
                }
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 120
                width: 50
                height: 50
                visible: orders.loading
                LoadingWidget {
                    objectName: "ordersLoading"
                    anchors.centerIn: parent
                }
            }

            OrderFilters {
                id: filterSheet
                listModel: orders
            }
            OrderExportSheet {
                id: exportSheet
            }
        }
    }
}
