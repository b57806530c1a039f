pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Stocks
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's stock levels: the search bar with its scanner and filter, the
// active filters, the count line with the seven exports, and one stock tile
// per stock, the next page each time the end is reached. The filters live
// in the stock controller, so they hold from one visit to the next. A tile
// opens the editor sheet (Edit, Transfer) and the stock's assets.
Page {
    id: page
    objectName: "stocksPage"

    property var params: ({})
    // Embedded in another page: no title bar and no figures.
    property bool isChild: false
    property var shop: null
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int routeShopId: parseInt(String(page.routeParams["shop_id"] || "0")) || 0
    readonly property int pageShopId: page.shop ? page.shop.id
        : (ShopController.currentShop.id >= 1 ? ShopController.currentShop.id : page.routeShopId)
    // The shop whose stocks show; an embedded page without shop shows all.
    readonly property int listShopId: page.isChild ? (page.shop ? page.shop.id : -1)
        : (page.routeShopId > 0 ? page.routeShopId : page.pageShopId)
    readonly property var shownShop: page.shop ? page.shop : ShopController.currentShop
    // The table from 1200 wide, unless the page is embedded.
    readonly property bool wide: !page.isChild && page.width >= 1200
    property var stocks: []

    function refreshList() {
        page.stocks = StockController.stocksOf(page.listShopId)
    }
    function reload() {
        StockController.reload(page.pageShopId)
    }
    function scanned(code: string) {
        if (code.length === 0 || code === "-1")
            return
        if (page.wide) {
            (desktopSlot.item as StocksDesktop).searchFor(code)
            return
        }
        StockController.searchText = code
        page.refreshList()
        if (page.stocks.length === 0)
            page.reload()
    }
    function chips(): var {
        const out = new Array()
        if (StockController.levelStatus.length > 0)
            out.push({ "kind": "level", "index": 0, "label": StockController.getLevelStatusText(StockController.levelStatus),
                       "color": Themes.primary })
        if (StockController.filterByDate)
            out.push({ "kind": "date", "index": 0, "color": Themes.primary,
                       "label": Helpers.formatDateToLocale(StockController.dateStart, LanguageService.language, false) + " - "
                                + Helpers.formatDateToLocale(StockController.dateEnd, LanguageService.language, false) })
        const branches = StockController.selectedWarehouses
        for (let i = 0; i < branches.length; ++i)
            out.push({ "kind": "branch", "index": branches[i].id, "label": branches[i].code, "color": Themes.primary })
        return out
    }
    function removeChip(kind: string, index: real) {
        if (kind === "level")
            StockController.levelStatus = ""
        else if (kind === "date")
            StockController.filterByDate = false
        else {
            StockController.toggleBranch(index)
            // The table follows the branches by itself.
            if (page.wide)
                return
        }
        page.applyFilters()
    }
    function applyFilters() {
        if (page.wide)
            (desktopSlot.item as StocksDesktop).reload()
        else
            page.reload()
    }
    // Another shop's account was chosen: that shop's stocks take this
    // page's place, and none of the left shop's rows or branches stay.
    function switchShop() {
        const next = StockApp.currentShopId()
        if (next === page.listShopId)
            return
        StockController.leaveShop(page.listShopId)
        switchTo.route = "/businesses/" + next + "/stocks"
        switchTo.start()
    }
    function openEditor(record: stock) {
        editorSheet.record = record
        editorSheet.open()
    }
    function openAssets(record: stock) {
        assets.openFor(record)
    }

    // The route a shop switch leads to, taken once the switcher's signal
    // has run its course.
    Timer {
        id: switchTo
        property string route: ""
        interval: 0
        onTriggered: Router.off(switchTo.route)
    }
    Timer {
        interval: 0
        running: true
        onTriggered: {
            StockController.openStocks(page.pageShopId, parseInt(String(page.routeParams["warehouse"] || "0")) || 0)
            if (!page.shop)
                StockController.refreshShop(page.pageShopId)
        }
    }
    Component.onCompleted: page.refreshList()
    Connections {
        target: DataController.stocks
        function onValuesChanged() {
            page.refreshList()
        }
    }
    Connections {
        target: StockController
        function onSearchChanged() {
            page.refreshList()
        }
        function onChosenBranchesChanged() {
            page.refreshList()
        }
    }

    header: ToolBar {
        visible: !page.isChild
        height: page.isChild ? 0 : implicitHeight
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 8
            ToolButton {
                objectName: "stocksBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Stocks")
                font.pixelSize: 20
                font.bold: true
            }
            BranchButton {
                objectName: "stocksBranch"
            }
            // The shops' accounts only: choosing one shows its stocks.
            SwitchAccount {
                objectName: "stocksSwitchAccount"
                visible: !page.wide
                shopsOnly: true
                size: 30
                onShopChanged: page.switchShop()
            }
            ToggleImages {}
        }
    }

    BoundLoader {
        id: desktopSlot
        objectName: "stocksDesktopSlot"
        anchors.fill: parent
        active: page.wide
        sourceComponent: StocksDesktop {
            shopId: page.routeShopId > 0 ? page.routeShopId : page.pageShopId
            type: String(page.routeParams["type"] || "")
            typeId: String(page.routeParams["typeId"] || "")
            shop: page.shownShop
            chips: page.chips()
            onFilterAsked: filterSheet.open()
            onScanAsked: scanner.open()
            onChipRemoved: (kind, index) => page.removeChip(kind, index)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: !page.wide
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 8
            TextField {
                id: search
                objectName: "stocksSearch"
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
                objectName: "stocksScan"
                Accessible.name: qsTr("Scan")
                contentItem: Icon {
                    name: "qr"
                    color: Themes.primary
                }
                onClicked: scanner.open()
            }
            ToolButton {
                objectName: "stocksFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }

        ListView {
            id: list
            ListTopKeeper { view: list }
            objectName: "stocksList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            reuseItems: true
            model: page.stocks
            spacing: 4
            boundsBehavior: Flickable.DragOverBounds

            header: listHead.view
            ViewPart {
                id: listHead
                part: ColumnLayout {
                    width: list.width
                    spacing: 8
                    ShopStockDashboardCards {
                        Layout.fillWidth: true
                        Layout.margins: 12
                        visible: !page.isChild && ShopController.currentShop.id >= 1 && StockController.searchText.length === 0
                    }
                    ChipRow {
                        objectName: "stocksChips"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        namePrefix: "stockChip"
                        values: page.chips()
                        onRemoved: (kind, index) => page.removeChip(kind, index)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Label {
                            textFormat: Text.PlainText
                            objectName: "stocksCount"
                            Layout.fillWidth: true
                            text: Translator.fillText(qsTr("Total: @count/@total"),
                                                      { "count": page.stocks.length, "total": StockController.stockPagination.total })
                        }
                        ToolButton {
                            objectName: "stocksExport"
                            text: "\u21C5 " + qsTr("Export")
                            Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                            onClicked: exportSheet.open()
                        }
                    }
                }
            }

            delegate: StockTile {
                id: stockRow
                required property var modelData
                stock: stockRow.modelData
                shop: page.shownShop
                showHistory: true
                onEditAsked: record => page.openEditor(record)
                onAssetsAsked: record => page.openAssets(record)
            }

            footer: listFoot.view
            ViewPart {
                id: listFoot
                part: Item {
                    width: list.width
                    height: 70
                }
            }

            onMovementEnded: {
                if (list.atYEnd && list.count > 0)
                    StockController.loadMoreStocks(page.pageShopId)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64) {
                    StockController.refreshShop(page.listShopId)
                    StockController.forgetShopStocks(page.listShopId)
                    page.reload()
                }
            }
        }
    }

    LoadingWidget {
        objectName: "stocksLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: StockController.loadingStocks
    }

    ScannerPage {
        id: scanner
        objectName: "stocksScanner"
        qrOnly: false
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => page.scanned(code)
    }

    StockFilterSheet {
        id: filterSheet
        onApplied: page.applyFilters()
    }

    BottomSheet {
        id: exportSheet
        objectName: "stockExportSheet"
        showTop: false
        initialChildSize: 0.5
        content: Component {
            Column {
                spacing: 0
                Repeater {
                    model: [
                        { "name": "exportStocksCsv", "text": qsTr("Export Stocks as CSV"), "url": StockController.getStocksUrl(page.listShopId) },
                        { "name": "exportTransfersCsv", "text": qsTr("Export Stocks transfer as CSV"), "url": StockController.getStocksTransferUrl(page.listShopId) },
                        { "name": "exportHistoriesCsv", "text": qsTr("Export Stocks Histories as CSV"), "url": StockController.getHistoriesUrl(page.listShopId, 0) },
                        { "name": "exportStocksPdf", "text": qsTr("Export Stocks as PDF"), "url": StockController.getStocksUrl(page.listShopId) + "&pdf=1" },
                        { "name": "exportTransfersPdf", "text": qsTr("Export Stocks transfer as PDF"), "url": StockController.getStocksTransferUrl(page.listShopId) + "&pdf=1" },
                        { "name": "exportHistoriesPdf", "text": qsTr("Export Stocks Histories as PDF"), "url": StockController.getHistoriesUrl(page.listShopId, 0) + "&pdf=1" },
                        { "name": "exportBarcodes", "text": qsTr("Download Barcodes"), "url": StockController.getStocksBarcodesUrl(page.listShopId) }
                    ]
                    delegate: DownloadWidget {
                        id: entry
                        required property var modelData
                        objectName: entry.modelData.name
                        width: parent ? parent.width : 0
                        height: 52
                        url: entry.modelData.url
                        Label {
                            textFormat: Text.PlainText
                            x: 16
                            height: 52
                            verticalAlignment: Text.AlignVCenter
                            text: entry.modelData.text
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: editorSheet
        objectName: "stockEditorSheet"
        property stock record
        title: editorSheet.record.getTitle()
        initialChildSize: 0.65
        minChildSize: 0.65
        // A fresh editor each time the sheet opens, made only then: it
        // starts from the stock it is given.
        content: Component {
            BoundLoader {
                active: editorSheet.visible
                sourceComponent: StockFormWidget {
                    stock: editorSheet.record
                    onChanged: saved => {
                        StockController.addStock(saved)
                        page.refreshList()
                    }
                }
            }
        }
    }

    Trackables {
        id: assets
        onStockChanged: record => {
            StockController.addStock(record)
            page.refreshList()
        }
    }
}
