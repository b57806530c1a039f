pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Deliveries
import Quorvel.Returns
import Quorvel.Widgets

// A shop's deliveries. On wide windows, the wide table beside its panel;
// otherwise the search bar, the shop's delivery counters (a tap
// shows that status tab), the statistics, the active filters, the count
// line with the exports and the total, and one delivery card per delivery,
// the next page each time the end is reached.
Page {
    id: page
    objectName: "deliveriesPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || ShopController.currentShop.id
    // Wide windows and tablets held sideways show the table.
    readonly property bool wide: page.width >= 1200 || (page.width >= 600 && page.width > page.height)

    function reload() {
        DeliveryController.start(page.shopId)
        // The place cards follow the filters too.
        if (DataController.mode !== 2)
            DeliveryController.loadPlaces(page.shopId)
    }
    // The shop's counters the cards show, then the list again.
    function reloadWithFigures() {
        DeliveryController.refreshFigures(page.shopId)
        page.reload()
    }
    // A step or a cancel of `record`, once confirmed.
    function ask(kind: string, record: delivery) {
        confirmDialog.kind = kind
        confirmDialog.record = record
        confirmDialog.question = kind === "step" ? record.getActionTextDescription()
                                                 : qsTr("Are you sure to cancel the delivery?")
        confirmDialog.actionText = kind === "step" ? record.getActionText() : qsTr("Cancel")
        confirmDialog.open()
    }

    // After the first frame: the page does not wait for its loads.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            DeliveryController.applyRoute(page.routeParams)
            DeliveryController.refresh(page.shopId)
            page.reloadWithFigures()
        }
    }
    Connections {
        target: DeliveryController
        function onListChanged() {
            DeliveryController.refresh(page.shopId)
        }
        function onFiltersChanged() {
            DeliveryController.refresh(page.shopId)
        }
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "deliveriesBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Deliveries")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "deliveriesAdd"
                visible: DeliveryController.can("create")
                highlighted: true
                text: qsTr("Add")
                onClicked: {
                    DeliveryController.newDelivery()
                    Router.to("/businesses/" + page.shopId + "/new_delivery?&shop_id=" + page.shopId)
                }
            }
            ToolButton {
                objectName: "deliveriesPrinters"
                visible: page.wide
                text: "\u2699"
                Accessible.name: qsTr("Printer settings")
                onClicked: Router.to("/printer_settings/delivery")
            }
        }
    }

    BoundLoader {
        objectName: "deliveriesDesktopSlot"
        anchors.fill: parent
        active: page.wide
        sourceComponent: DeliveriesDesktop {
            shopId: page.shopId
            onFilterAsked: filterSheet.openWithPlaces()
            onExportAsked: exportSheet.openWith(DeliveryController.getDeliveriesUrl(page.shopId),
                                                DeliveryController.getDeliveriesProductsUrl(page.shopId))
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
                objectName: "deliveriesSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: DeliveryController.search
                onTextEdited: DeliveryController.search = search.text
                onAccepted: page.reload()
            }
            ScanButton {
                objectName: "deliveriesScan"
            }
            ToolButton {
                objectName: "deliveriesFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.openWithPlaces()
            }
        }

        ListView {
            id: list
            ListTopKeeper { view: list }
            objectName: "deliveriesList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Rows scrolled out are kept and handed the next rows' texts.
            reuseItems: true
            model: DeliveryController.deliveries
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds

            header: listHead.view
            ViewPart {
                id: listHead
                part: ColumnLayout {
                    width: list.width
                    spacing: 8

                    ShopDeliveryDashboardCards {
                        objectName: "deliveriesFigures"
                        Layout.fillWidth: true
                        Layout.margins: 12
                        visible: page.shopId >= 1 && DeliveryController.search.length === 0
                        onTapped: value => DeliveryController.showTab(value, page.shopId)
                    }
                    WorkflowStatistics {
                        objectName: "deliveriesStatistics"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 250
                        visible: page.shopId >= 1 && DeliveryController.search.length === 0
                        charts: DeliveryController.charts
                        shopId: page.shopId
                        source: DeliveryController
                    }
                    DeliveryPlacesCard {
                        objectName: "deliveriesCities"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Layout.preferredHeight: 86
                        kind: "cities"
                        shopId: page.shopId
                        onToggled: page.reload()
                    }
                    DeliveryPlacesCard {
                        objectName: "deliveriesQuarters"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Layout.preferredHeight: 86
                        kind: "quarters"
                        shopId: page.shopId
                        onToggled: page.reload()
                    }
                    ChipRow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        namePrefix: "deliveryChip"
                        values: DeliveryController.chips
                        onRemoved: (kind, index) => {
                            DeliveryController.removeChip(kind, index)
                            page.reload()
                        }
                    }
                    RowLayout {
                        objectName: "deliveriesCountLine"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Label {
                            textFormat: Text.PlainText
                            objectName: "deliveriesCount"
                            Layout.fillWidth: true
                            // Never fewer than the rows shown: while the count is
                            // on its way, the rows are what is known.
                            text: Translator.fillText(qsTr("Total: @count/@total"),
                                                      { "count": list.count, "total": Math.max(list.count, DeliveryController.shownTotal) })
                        }
                        ToolButton {
                            objectName: "deliveriesExport"
                            text: "\u21C5 " + qsTr("Export")
                            Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                            onClicked: exportSheet.openWith(DeliveryController.getDeliveriesUrl(page.shopId),
                                                            DeliveryController.getDeliveriesProductsUrl(page.shopId))
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "deliveriesTotal"
                            text: Helpers.formatPrice(ShopController.currentShop.currencyCode, DeliveryController.total)
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                }
            }

            delegate: DeliveryListTile {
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
                    DeliveryController.more(page.shopId)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    page.reloadWithFigures()
            }
        }
    }

    LoadingWidget {
        objectName: "deliveriesLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: DeliveryController.loading || DeliveryController.loadingLocal
    }

    DeliveryFilters {
        id: filterSheet
        shopId: page.shopId
        wide: page.wide
        onApplied: page.reload()
    }
    ExportSheet {
        id: exportSheet
        objectName: "deliveryExportSheet"
        texts: [qsTr("Export Deliveries as CSV"), qsTr("Export Delivered products as CSV"),
            qsTr("Export Deliveries as PDF"), qsTr("Export Delivered products as PDF")]
        names: ["exportDeliveriesCsv", "exportDeliveredCsv", "exportDeliveriesPdf", "exportDeliveredPdf"]
    }
    WorkflowConfirm {
        id: confirmDialog
        property string kind: ""
        property delivery record
        onConfirmed: {
            if (confirmDialog.kind === "step")
                DeliveryController.action(confirmDialog.record, false)
            else
                DeliveryController.cancel(confirmDialog.record)
        }
    }
}
