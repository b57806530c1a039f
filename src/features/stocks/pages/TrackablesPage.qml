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

// A shop's assets (of one stock with "stock_id"): a search filled by typing
// or by the QR scanner, the filters (dates, statuses) as chips, the total
// with its export, one asset tile per asset, the next page at the end. The
// search and the filters live in the stock controller.
Page {
    id: page
    objectName: "trackablesPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || page.routeParams["shopId"] || "0")) || 0
    readonly property int stockId: parseInt(String(page.routeParams["stock_id"] || "0")) || 0
    readonly property int localShopId: StockApp.currentShopId() >= 1 ? StockApp.currentShopId() : page.shopId
    property var assets: []

    function refreshList() {
        page.assets = StockController.assetsOf()
    }
    function reload() {
        StockController.reloadAssets(page.shopId, page.stockId, page.localShopId)
    }
    function scanned(code: string) {
        if (code.length === 0 || code === "-1")
            return
        StockController.searchText = code
        page.refreshList()
        if (page.assets.length === 0)
            page.reload()
    }
    function chips(): var {
        const out = []
        const statuses = StockController.assetStatuses
        for (let i = 0; i < statuses.length; ++i)
            out.push({ "kind": "status", "index": statuses[i], "label": StockApp.statusText(statuses[i]),
                       "color": StockApp.statusColor(statuses[i]) })
        if (StockController.assetFilterByDate)
            out.push({ "kind": "date", "index": 0, "color": Themes.primary,
                       "label": Helpers.formatDateToLocale(StockController.assetDateStart, LanguageService.language, false) + " - "
                                + Helpers.formatDateToLocale(StockController.assetDateEnd, LanguageService.language, false) })
        return out
    }
    // Another shop's account was chosen: that shop's assets take this
    // page's place (the stock named was the left shop's), and none of the
    // left shop's rows or branches stay.
    function switchShop() {
        const next = StockApp.currentShopId()
        if (next === page.shopId)
            return
        StockController.leaveShop(page.shopId)
        switchTo.route = "/businesses/" + next + "/assets"
        switchTo.start()
    }
    function removeChip(kind: string, index: real) {
        if (kind === "status")
            StockController.toggleAssetStatus(index)
        else
            StockController.assetFilterByDate = false
        page.reload()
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
            page.reload()
            StockController.loadAssetStocks(page.shopId)
        }
    }
    Component.onCompleted: page.refreshList()
    Connections {
        target: DataController.trackables
        function onValuesChanged() {
            page.refreshList()
        }
    }
    Connections {
        target: StockController
        function onSearchChanged() {
            page.refreshList()
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 16
            ToolButton {
                objectName: "trackablesPageBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Assets")
                font.pixelSize: 20
                font.bold: true
            }
            BranchButton {
                objectName: "trackablesPageBranch"
            }
            // The shops' accounts only: choosing one shows its assets.
            SwitchAccount {
                objectName: "trackablesPageSwitchAccount"
                Layout.leftMargin: 8
                shopsOnly: true
                size: 30
                onShopChanged: page.switchShop()
            }
            // The printer of the asset labels.
            ToolButton {
                objectName: "trackablesPagePrinterSettings"
                text: "\u2699"
                Accessible.name: qsTr("Printer settings")
                onClicked: Router.to("/printer_settings/trackable")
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
                objectName: "trackablesPageSearch"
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
                objectName: "trackablesPageScan"
                Accessible.name: qsTr("Scan")
                contentItem: Icon {
                    name: "qr"
                    color: Themes.primary
                }
                onClicked: scanner.open()
            }
            ToolButton {
                objectName: "trackablesPageFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }
        ChipRow {
            objectName: "trackablesPageChips"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            namePrefix: "assetChip"
            values: page.chips()
            onRemoved: (kind, index) => page.removeChip(kind, index)
        }
        RowLayout {
            objectName: "trackablesPageTotalRow"
            visible: StockController.assetPagination.total > 0
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: Translator.fillText(qsTr("Total: @total"), { "total": StockController.assetPagination.total })
            }
            DownloadWidget {
                objectName: "trackablesPageExport"
                Layout.preferredWidth: 110
                Layout.preferredHeight: 40
                url: StockController.getAssetsUrl(page.shopId, page.stockId)
                // Sized as the button, not centred in it: the button's
                // size follows its contents.
                Label {
                    width: 110
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: "\u21C5 " + qsTr("Export")
                    color: Material.color(Material.Blue)
                }
            }
        }
        ListView {
            id: list
            objectName: "trackablesPageList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: page.assets
            delegate: TrackableTile {
                required property trackable modelData
                asset: modelData
                onEditAsked: record => editor.openWith(record, qsTr("Edit Asset"))
            }
            onMovementEnded: {
                if (list.atYEnd && list.count > 0)
                    StockController.loadMoreAssets(page.shopId, page.stockId, page.localShopId)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    page.reload()
            }
        }
        Item {
            objectName: "trackablesPageLoading"
            visible: StockController.loadingAssets
            Layout.fillWidth: true
            Layout.preferredHeight: 50
            LoadingWidget {
                anchors.centerIn: parent
            }
        }
    }

    TrackableFormWidget {
        id: editor
        onSavedLocally: editor.close()
        onDeleted: editor.close()
    }

    ScannerPage {
        id: scanner
        qrOnly: true
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => page.scanned(code)
    }

    BottomSheet {
        id: filterSheet
        objectName: "assetFilterSheet"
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
                    objectName: "assetFilterStart"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    label: qsTr("Date start")
                    name: "dateOfCreation"
                    date: StockController.assetDateStart
                    firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                    lastDate: new Date()
                    onChanged: value => {
                        StockController.assetFilterByDate = true
                        StockController.assetDateStart = value
                    }
                }
                DateFieldWidget {
                    objectName: "assetFilterEnd"
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    label: qsTr("Date end")
                    name: "dateOfCreation"
                    date: StockController.assetDateEnd
                    firstDate: new Date(new Date(Date.now() - 18250 * 86400000).getFullYear(), 0, 1)
                    lastDate: new Date()
                    onChanged: value => {
                        StockController.assetFilterByDate = true
                        StockController.assetDateEnd = value
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.leftMargin: 12
                    text: StockController.assetStatuses.length > 0 ? qsTr("Status") : qsTr("Select a status")
                    font.bold: true
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 8
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: [-2, 0, 1]
                        delegate: CheckDelegate {
                            required property int modelData
                            objectName: "assetStatus_" + modelData
                            width: parent ? parent.width : 0
                            text: StockApp.statusText(modelData)
                            checked: StockController.showsAssetStatus(modelData)
                            onClicked: StockController.toggleAssetStatus(modelData)
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.margins: 12
                    Button {
                        objectName: "assetFilterReset"
                        Layout.fillWidth: true
                        text: qsTr("Reset")
                        onClicked: {
                            filterSheet.close()
                            StockController.assetFilterByDate = false
                            page.reload()
                        }
                    }
                    Button {
                        objectName: "assetFilterApply"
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
