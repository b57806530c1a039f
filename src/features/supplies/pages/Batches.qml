pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Supplies
import Quorvel.Returns
import Quorvel.Widgets

// A shop's supplies. Up to 720 wide the search bar with its scanner, the
// supply figures, the statistics, the active filters, the count line with
// the exports and the total, and one supply card per supply, the next page
// each time the end is reached; wider, the wide table beside its panel.
Page {
    id: page
    objectName: "batchesPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int shopId: BatchController.listShopId(parseInt(String(page.routeParams["shop_id"] || "0")) || 0)
    readonly property bool wide: page.width > 720

    function reload() {
        BatchController.start(page.shopId)
    }
    // The shop's figures the cards show, then the list again.
    function reloadWithFigures() {
        BatchController.refreshFigures(page.shopId)
        page.reload()
    }
    function ask(kind: string, record: batch) {
        confirmDialog.kind = kind
        confirmDialog.record = record
        confirmDialog.question = kind === "step" ? BatchController.stepQuestion(record)
                                                 : qsTr("Are you sure to cancel the supply?")
        confirmDialog.actionText = kind === "step" ? BatchController.stepText(record) : qsTr("Confirm")
        confirmDialog.open()
    }
    // A fresh supply, its reference free here, then its form.
    function add() {
        BatchController.prepareNew()
        Router.to("/businesses/" + page.shopId + "/new_batch?&shop_id=" + page.shopId)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            BatchController.resetFilters()
            BatchController.applyRoute(page.routeParams)
            BatchController.refresh(page.shopId)
            page.reloadWithFigures()
        }
    }
    Connections {
        target: BatchController
        function onListChanged() {
            BatchController.refresh(page.shopId)
        }
        function onFiltersChanged() {
            BatchController.refresh(page.shopId)
        }
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "batchesBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Supplies")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "batchesAdd"
                visible: BatchController.can("create")
                highlighted: true
                text: qsTr("Add")
                onClicked: page.add()
            }
        }
    }

    BoundLoader {
        objectName: "batchesDesktopSlot"
        anchors.fill: parent
        active: page.wide
        sourceComponent: BatchesDesktop {
            shopId: page.shopId
            onFilterAsked: filterSheet.open()
            onExportAsked: exportSheet.openWith(BatchController.getBatchesUrl(page.shopId),
                                                BatchController.getBatchesProductsUrl(page.shopId))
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
                objectName: "batchesSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: BatchController.searchText
                onTextEdited: BatchController.searchText = search.text
                onAccepted: page.reload()
            }
            ScanButton {
                objectName: "batchesScan"
            }
            ToolButton {
                objectName: "batchesFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }

        ListView {
            id: list
            ListTopKeeper { view: list }
            objectName: "batchesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            reuseItems: true
            model: BatchController.batches
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds

            header: listHead.view
            ViewPart {
                id: listHead
                part: ColumnLayout {
                    width: list.width
                    spacing: 8

                    ShopBatchDashboardCards {
                        objectName: "batchesFigures"
                        Layout.fillWidth: true
                        Layout.margins: 12
                        visible: page.shopId >= 1 && BatchController.searchText.length === 0
                    }
                    WorkflowStatistics {
                        objectName: "batchesStatistics"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 250
                        visible: page.shopId >= 1 && BatchController.searchText.length === 0
                        charts: BatchController.tabs()
                        shopId: page.shopId
                        source: BatchController
                    }
                    ChipRow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        namePrefix: "batchChip"
                        values: BatchController.chips
                        onRemoved: (kind, index) => {
                            BatchController.removeChip(kind, index)
                            page.reload()
                        }
                    }
                    RowLayout {
                        objectName: "batchesCountLine"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Label {
                            textFormat: Text.PlainText
                            objectName: "batchesCount"
                            Layout.fillWidth: true
                            text: Translator.fillText(qsTr("Total: @count/@total"),
                                                      { "count": list.count, "total": Math.max(list.count, BatchController.shownTotal) })
                        }
                        ToolButton {
                            objectName: "batchesExport"
                            text: "\u21C5 " + qsTr("Export")
                            Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                            onClicked: exportSheet.openWith(BatchController.getBatchesUrl(page.shopId),
                                                            BatchController.getBatchesProductsUrl(page.shopId))
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "batchesTotal"
                            text: Helpers.formatPrice(ShopController.currentShop.currencyCode, BatchController.total)
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                }
            }

            delegate: BatchListTile {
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
                    BatchController.more(page.shopId)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    page.reloadWithFigures()
            }
        }
    }

    LoadingWidget {
        objectName: "batchesLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: BatchController.isLoading || BatchController.isLoadingLocal
    }

    BatchFilters {
        id: filterSheet
        shopId: page.shopId
        onApplied: page.reload()
    }
    ExportSheet {
        id: exportSheet
        objectName: "batchExportSheet"
        texts: [qsTr("Export Supplies as CSV"), qsTr("Export Supplied products as CSV"),
            qsTr("Export Supplies as PDF"), qsTr("Export Supplied products as PDF")]
        names: ["exportSuppliesCsv", "exportSuppliedCsv", "exportSuppliesPdf", "exportSuppliedPdf"]
    }
    WorkflowConfirm {
        id: confirmDialog
        property string kind: ""
        property batch record
        onConfirmed: {
            if (confirmDialog.kind === "step")
                BatchController.action(confirmDialog.record, false)
            else
                BatchController.cancel(confirmDialog.record)
        }
    }
}
