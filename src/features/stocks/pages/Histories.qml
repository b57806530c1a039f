pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's stock movements, from the server only: a search narrowing what
// is held, the filters (direction, transfer kind, dates, one stock) as
// chips, the total with its export, one movement tile per movement. The
// route's "type" sets the direction each time the page opens; the other
// filters hold from one visit to the next.
Page {
    id: page
    objectName: "historiesPage"

    property var params: ({})
    property bool isChild: false
    property var shop: null
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int pageShopId: page.shop ? page.shop.id
        : parseInt(String(page.routeParams["shop_id"] || page.routeParams["shopId"] || "0")) || 0
    readonly property int routeStockId: parseInt(String(page.routeParams["stock_id"] || "0")) || 0
    readonly property int loadStockId: page.isChild ? 0 : page.routeStockId
    property var movements: []

    function refreshList() {
        page.movements = StockController.historiesOf()
    }
    function reload() {
        StockController.reloadHistories(page.pageShopId, page.loadStockId)
    }
    function chips(): var {
        const out = []
        if (StockController.historyType.length > 0)
            out.push({ "kind": "type", "index": 0, "label": StockController.historyType === "IN" ? qsTr("Stock In") : qsTr("Stock Out"),
                       "color": StockController.historyType === "IN" ? Material.color(Material.Green) : Material.color(Material.Red) })
        if (StockController.transfer >= 0)
            out.push({ "kind": "transfer", "index": 0, "color": Themes.primary,
                       "label": StockController.transfer === 0 ? qsTr("External movement") : qsTr("Internal movement") })
        if (StockController.historyFilterByDate)
            out.push({ "kind": "date", "index": 0, "color": Themes.primary,
                       "label": Helpers.formatDateToLocale(StockController.historyDateStart, LanguageService.language, false) + " - "
                                + Helpers.formatDateToLocale(StockController.historyDateEnd, LanguageService.language, false) })
        if (StockController.filterStock.id > 0)
            out.push({ "kind": "stock", "index": 0, "color": Themes.primary, "label": StockController.filterStock.getTitle(),
                       "image": StockController.filterStock.getPhoto() })
        return out
    }
    function removeChip(kind: string) {
        if (kind === "type")
            StockController.historyType = ""
        else if (kind === "transfer")
            StockController.transfer = -1
        else if (kind === "date")
            StockController.historyFilterByDate = false
        else
            StockController.filterStock = StockApp.stockOf("", 0, 0, 0)
        page.reload()
    }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            StockController.historyType = String(page.routeParams["type"] || "")
            page.reload()
            StockController.loadHistoryStocks(page.pageShopId)
        }
    }
    Component.onCompleted: page.refreshList()
    Connections {
        target: DataController.histories
        function onValuesChanged() {
            page.refreshList()
        }
    }
    Connections {
        target: StockController
        function onUpdated() {
            page.refreshList()
        }
        function onSearchChanged() {
            page.refreshList()
        }
    }

    header: ToolBar {
        visible: !page.isChild
        height: page.isChild ? 0 : implicitHeight
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "historiesBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Stock History")
                font.pixelSize: 20
                font.bold: true
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            TextField {
                id: search
                objectName: "historiesSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: StockController.searchText
                onTextEdited: StockController.searchText = search.text
                onAccepted: {
                    StockController.searchText = search.text
                    page.reload()
                }
            }
            ToolButton {
                objectName: "historiesFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }
        ChipRow {
            objectName: "historiesChips"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            namePrefix: "historyChip"
            values: page.chips()
            onRemoved: (kind, index) => page.removeChip(kind)
        }
        RowLayout {
            objectName: "historiesTotalRow"
            visible: StockController.historyPagination.total > 0
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Label {
                textFormat: Text.PlainText
                objectName: "historiesTotal"
                Layout.fillWidth: true
                text: Translator.fillText(qsTr("Total: @total"), { "total": StockController.historyPagination.total })
            }
            DownloadWidget {
                objectName: "historiesExport"
                Layout.preferredWidth: 110
                Layout.preferredHeight: 40
                url: StockController.getHistoriesUrl(page.pageShopId, page.routeStockId)
                // Sized as the button, not centred in it: the button's
                // size follows its contents.
                Label {
                    width: 110
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "\u21C5 " + qsTr("Export")
                    color: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                }
            }
        }
        ListView {
            id: list
            objectName: "historiesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.movements
            delegate: HistoryTile {
                required property history modelData
                movement: modelData
            }
            onMovementEnded: {
                if (list.atYEnd && list.count > 0)
                    StockController.loadMoreHistories(page.pageShopId, page.loadStockId)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    page.reload()
            }
        }
        // The stock the movements are of, with its figures for the period.
        BoundLoader {
            objectName: "historiesStockPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: item ? (item as StockBottomWidget).implicitHeight : 0
            active: StockController.filterStock.id > 0 || page.routeStockId > 0
            sourceComponent: StockBottomWidget {
                stock: StockController.filterStock
                stockId: page.routeStockId
                dated: StockController.historyFilterByDate
                dateStart: StockController.historyDateStart
                dateEnd: StockController.historyDateEnd
                shop: page.shop ? page.shop : ShopController.currentShop
            }
        }
    }

    LoadingWidget {
        objectName: "historiesLoading"
        anchors.centerIn: parent
        visible: StockController.loadingHistories
    }

    BottomSheet {
        id: filterSheet
        objectName: "historyFilterSheet"
        showTop: false
        initialChildSize: 0.9
        content: Component {
            ColumnLayout {
                spacing: 8
                Label {
                    Layout.margins: 12
                    text: qsTr("Filter")
                    font.pixelSize: 20
                    font.bold: true
                }
                DateFieldWidget {
                    objectName: "historyFilterStart"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    label: qsTr("Date start")
                    name: "dateOfCreation"
                    date: StockController.historyDateStart
                    firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                    lastDate: new Date()
                    onChanged: value => {
                        StockController.historyFilterByDate = true
                        StockController.historyDateStart = value
                    }
                }
                DateFieldWidget {
                    objectName: "historyFilterEnd"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    label: qsTr("Date end")
                    name: "dateOfCreation"
                    date: StockController.historyDateEnd
                    firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                    lastDate: new Date()
                    onChanged: value => {
                        StockController.historyFilterByDate = true
                        StockController.historyDateEnd = value
                    }
                }
                Label {
                    Layout.leftMargin: 12
                    text: qsTr("Type")
                }
                ComboBox {
                    id: typeChoice
                    objectName: "historyFilterType"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    textRole: "text"
                    valueRole: "value"
                    model: [{ "text": qsTr("All"), "value": "" }, { "text": "IN", "value": "IN" }, { "text": "OUT", "value": "OUT" }]
                    Component.onCompleted: typeChoice.currentIndex = typeChoice.indexOfValue(StockController.historyType)
                    onActivated: StockController.historyType = typeChoice.currentValue
                }
                Label {
                    Layout.leftMargin: 12
                    text: qsTr("Movement type")
                }
                ComboBox {
                    id: kindChoice
                    objectName: "historyFilterKind"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    textRole: "text"
                    valueRole: "value"
                    model: [{ "text": qsTr("All"), "value": -1 }, { "text": qsTr("Internal movement"), "value": 1 },
                        { "text": qsTr("External movement"), "value": 0 }]
                    Component.onCompleted: kindChoice.currentIndex = kindChoice.indexOfValue(StockController.transfer)
                    onActivated: StockController.transfer = kindChoice.currentValue
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.leftMargin: 12
                    text: StockController.filterStock.id > 0 ? StockController.filterStock.getTitle() : qsTr("Select stock")
                    font.bold: true
                }
                // In a column of their own: rows a new stock list removed
                // while the sheet was closed stayed in the sheet's layout,
                // which a resize of the window then laid out (a crash).
                Column {
                    Layout.fillWidth: true
                    Repeater {
                        model: StockController.historyStocks
                        delegate: ItemDelegate {
                            required property stock modelData
                            objectName: "historyStock_" + modelData.id
                            width: parent ? parent.width : 0
                            text: Helpers.asLabel(modelData.getTitle())
                            highlighted: modelData.id === StockController.filterStock.id
                            onClicked: StockController.filterStock = modelData
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Button {
                        objectName: "historyFilterReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        onClicked: {
                            filterSheet.close()
                            StockController.historyFilterByDate = false
                            StockController.historyType = ""
                            page.reload()
                        }
                    }
                    Button {
                        objectName: "historyFilterApply"
                        Layout.fillWidth: true
                        highlighted: true
                        text: qsTr("Show Result")
                        onClicked: {
                            filterSheet.close()
                            page.reload()
                        }
                    }
                }
            }
        }
    }
}
