pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Purchases
import Quorvel.Returns
import Quorvel.Widgets

// A shop's purchases from suppliers. On wide windows and tablets held
// sideways, the wide table beside its panel; otherwise the search bar with
// its scanner, the purchase figures, the statistics, the active filters, the
// count line with the exports and the total, and one purchase card per
// purchase, the next page each time the end is reached.
Page {
    id: page
    objectName: "purchasesPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int shopId: PurchaseController.listShopId(parseInt(String(page.routeParams["shop_id"] || "0")) || 0)
    readonly property bool wide: page.width >= 1200 || (page.width >= 600 && page.width > page.height)

    function reload() {
        PurchaseController.start(page.shopId)
    }
    // The shop's figures the cards show, then the list again.
    function reloadWithFigures() {
        PurchaseController.refreshFigures(page.shopId)
        page.reload()
    }
    function ask(kind: string, record: purchase) {
        confirmDialog.kind = kind
        confirmDialog.record = record
        confirmDialog.question = kind === "step" ? record.getActionTextDescription()
                                                 : qsTr("Are you sure to cancel the purchase?")
        confirmDialog.actionText = kind === "step" ? record.getActionText() : qsTr("Confirm")
        confirmDialog.open()
    }
    // A fresh purchase, its reference free here, then its form.
    function add() {
        PurchaseController.prepareNew()
        Router.to("/businesses/" + page.shopId + "/new_purchase?&shop_id=" + page.shopId)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            PurchaseController.resetFilters()
            PurchaseController.applyRoute(page.routeParams)
            PurchaseController.refresh(page.shopId)
            page.reloadWithFigures()
        }
    }
    Connections {
        target: PurchaseController
        function onListChanged() {
            PurchaseController.refresh(page.shopId)
        }
        function onFiltersChanged() {
            PurchaseController.refresh(page.shopId)
        }
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "purchasesBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Purchases")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "purchasesAdd"
                visible: PurchaseController.can("create")
                highlighted: true
                text: qsTr("Add")
                onClicked: page.add()
            }
            // The wide table's printer settings of the purchase documents.
            ToolButton {
                objectName: "purchasesPrinterSettings"
                visible: page.wide
                text: "\u2699"
                Accessible.name: qsTr("Printer settings")
                onClicked: Router.to("/printer_settings/purchase")
            }
            Item {
                visible: page.wide
                implicitWidth: 16
            }
        }
    }

    BoundLoader {
        objectName: "purchasesDesktopSlot"
        anchors.fill: parent
        active: page.wide
        sourceComponent: PurchasesDesktop {
            shopId: page.shopId
            onFilterAsked: filterSheet.open()
            onExportAsked: exportSheet.openWith(PurchaseController.getPurchasesUrl(page.shopId),
                                                PurchaseController.getPurchasesProductsUrl(page.shopId))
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
                objectName: "purchasesSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: PurchaseController.search
                onTextEdited: PurchaseController.search = search.text
                onAccepted: page.reload()
            }
            ScanButton {
                objectName: "purchasesScan"
            }
            ToolButton {
                objectName: "purchasesFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }

        ListView {
            id: list
            ListTopKeeper { view: list }
            objectName: "purchasesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            reuseItems: true
            model: PurchaseController.purchases
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds

            header: listHead.view
            ViewPart {
                id: listHead
                part: ColumnLayout {
                    width: list.width
                    spacing: 8

                    ShopPurchaseDashboardCards {
                        objectName: "purchasesFigures"
                        Layout.fillWidth: true
                        Layout.margins: 12
                        visible: page.shopId >= 1 && PurchaseController.search.length === 0
                    }
                    WorkflowStatistics {
                        objectName: "purchasesStatistics"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 250
                        visible: page.shopId >= 1 && PurchaseController.search.length === 0
                        charts: PurchaseController.tabs()
                        shopId: page.shopId
                        source: PurchaseController
                    }
                    ChipRow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        namePrefix: "purchaseChip"
                        values: PurchaseController.chips
                        onRemoved: (kind, index) => {
                            PurchaseController.removeChip(kind, index)
                            page.reload()
                        }
                    }
                    RowLayout {
                        objectName: "purchasesCountLine"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Label {
                            textFormat: Text.PlainText
                            objectName: "purchasesCount"
                            Layout.fillWidth: true
                            text: Translator.fillText(qsTr("Total: @count/@total"),
                                                      { "count": list.count, "total": Math.max(list.count, PurchaseController.shownTotal) })
                        }
                        ToolButton {
                            objectName: "purchasesExport"
                            text: "\u21C5 " + qsTr("Export")
                            Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                            onClicked: exportSheet.openWith(PurchaseController.getPurchasesUrl(page.shopId),
                                                            PurchaseController.getPurchasesProductsUrl(page.shopId))
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "purchasesTotal"
                            text: Helpers.formatPrice(ShopController.currentShop.currencyCode, PurchaseController.purchasesTotal)
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                }
            }

            delegate: PurchaseListTile {
                x: 8
                width: list.width - 16
                onStepAsked: r => page.ask("step", r)
                onCancelAsked: r => page.ask("cancel", r)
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
                    PurchaseController.more(page.shopId)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    page.reloadWithFigures()
            }
        }
    }

    LoadingWidget {
        objectName: "purchasesLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: PurchaseController.loading || PurchaseController.loadingLocal
    }

    PurchaseFilters {
        id: filterSheet
        shopId: page.shopId
        onApplied: page.reload()
    }
    ExportSheet {
        id: exportSheet
        objectName: "purchaseExportSheet"
        texts: [qsTr("Export Purchases as CSV"), qsTr("Export Purchased products as CSV"),
            qsTr("Export Purchases as PDF"), qsTr("Export Purchased products as PDF")]
        names: ["exportPurchasesCsv", "exportPurchasedCsv", "exportPurchasesPdf", "exportPurchasedPdf"]
    }
    WorkflowConfirm {
        id: confirmDialog
        property string kind: ""
        property purchase record
        onConfirmed: {
            if (confirmDialog.kind === "step")
                PurchaseController.action(confirmDialog.record, false)
            else
                PurchaseController.cancel(confirmDialog.record)
        }
    }
}
