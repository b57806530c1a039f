pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's branches: the hub's branches with their order and stock figures,
// the server's pages merged in as the list scrolls, a search, and the way
// to each branch's form, orders and stocks.
Page {
    id: page
    objectName: "warehousesPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string routeShop: String(page.routeParams["shop_id"] || "")
    // The current shop's, else the route's.
    readonly property shop currentShop: ShopController.currentShop
    readonly property int shopId: page.currentShop.id >= 1 ? page.currentShop.id : (parseInt(page.routeShop) || 0)
    // The shop the routes opened here name: the route's, else the current one.
    readonly property int routeShopId: parseInt(page.routeShop) || page.currentShop.id
    readonly property string currency: ShopController.currentShop.currencyCode

    function add() {
        WarehouseController.startNew(page.shopId)
        Router.to("/businesses/" + page.routeShopId + "/edit_warehouse/0?&shop_id=" + page.routeShopId)
    }
    function edit(id: double) {
        WarehouseController.edit(id)
        Router.to("/businesses/" + page.routeShopId + "/edit_warehouse/" + id + "?&shop_id=" + page.routeShopId)
    }
    function openOrders(record: warehouse) {
        Router.to("/businesses/" + record.shopId + "/orders?&shop_id=" + record.shopId + "&warehouse=" + record.id)
    }
    function openStocks(record: warehouse) {
        StockController.levelChoice = ""
        Router.to("/businesses/" + record.shopId + "/stocks?&shop_id=" + record.shopId + "&warehouse=" + record.id)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: WarehouseController.openList(page.shopId, String(page.routeParams["status"] || ""),
                                                  String(page.routeParams["date_start"] || ""),
                                                  String(page.routeParams["date_end"] || ""))
    }
    // A saved branch brings the list back from its first page.
    Connections {
        target: WarehouseController
        function onSaved() {
            WarehouseController.loadData(page.shopId)
        }
    }

    header: ColumnLayout {
        spacing: 0
        ToolBar {
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Material.background: Themes.look(Material.theme === Material.Dark).background
            Material.foreground: Material.primaryTextColor
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 4
                anchors.rightMargin: 8
                ToolButton {
                    objectName: "warehousesBack"
                    Accessible.name: qsTr("Back")
                    contentItem: Icon {
                        name: "back"
                        color: Material.foreground
                    }
                    onClicked: Shell.back()
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Branches")
                    font.pixelSize: 20
                    font.bold: true
                }
                Button {
                    objectName: "warehousesAdd"
                    highlighted: true
                    text: qsTr("Add")
                    onClicked: page.add()
                }
            }
        }
        TextField {
            objectName: "warehousesSearch"
            Layout.fillWidth: true
            Layout.preferredHeight: 56
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            placeholderText: qsTr("Search...")
            text: WarehouseController.searchText
            onTextEdited: WarehouseController.searchText = text
            onAccepted: {
                WarehouseController.searchText = text
                WarehouseController.loadData(page.shopId)
            }
        }
    }

    ListView {
        id: list
        ListTopKeeper { view: list }
        objectName: "warehousesList"
        anchors.fill: parent
        clip: true
        model: DataController.warehouses
        // The count takes no room while there is none; its height is the
        // holder's, not the label's own, which follows its height.
        header: listHead.view
        ViewPart {
            id: listHead
            part: Item {
                width: list.width
                height: total.visible ? total.implicitHeight : 0
                Label {
                    textFormat: Text.PlainText
                    id: total
                    objectName: "warehousesTotal"
                    width: parent.width
                    padding: 12
                    visible: WarehouseController.total > 0
                    text: qsTr("Total: @total").replace("@total", String(WarehouseController.total))
                    font.bold: true
                    font.pixelSize: 16
                }
            }
        }
        // Pulled past its top: the list again from the first page.
        onDragEnded: if (list.contentY < list.originY - 80) WarehouseController.refresh(page.shopId)
        onMovementEnded: if (list.atYEnd) WarehouseController.loadMore(page.shopId)
        delegate: ItemDelegate {
            id: row
            required property warehouse record
            required property int index
            objectName: "warehouseRow_" + row.index
            width: list.width
            contentItem: ColumnLayout {
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        objectName: "warehouseName"
                        Layout.fillWidth: true
                        text: row.record.name || " "
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: row.record.code || " "
                    }
                }
                ItemDelegate {
                    objectName: "warehouseOrders"
                    // Read, not drawn: the content item draws the name and the figure.
                    text: qsTr("Orders") + ", " + Helpers.formatPrice(page.currency, row.record.ordersSum)
                    Layout.fillWidth: true
                    padding: 0
                    contentItem: RowLayout {
                        Label {
                            text: qsTr("Orders")
                            Layout.fillWidth: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: Helpers.formatPrice(page.currency, row.record.ordersSum)
                            font.bold: true
                        }
                        Label {
                            text: "›"
                        }
                    }
                    onClicked: page.openOrders(row.record)
                }
                ItemDelegate {
                    objectName: "warehouseStocks"
                    // Read, not drawn: the content item draws the name and the figure.
                    text: qsTr("Stocks") + ", " + String(Math.trunc(row.record.stocksSum))
                    Layout.fillWidth: true
                    padding: 0
                    contentItem: RowLayout {
                        Label {
                            text: qsTr("Stocks")
                            Layout.fillWidth: true
                        }
                        Label {
                            textFormat: Text.PlainText
                            text: String(Math.trunc(row.record.stocksSum))
                            font.bold: true
                        }
                        Label {
                            text: "›"
                        }
                    }
                    onClicked: page.openStocks(row.record)
                }
                Button {
                    objectName: "warehouseEdit"
                    flat: true
                    text: qsTr("Edit")
                    onClicked: page.edit(row.record.id)
                }
                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Material.dividerColor
                }
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 50
        visible: WarehouseController.loading
        LoadingWidget {
            anchors.centerIn: parent
        }
    }
}
