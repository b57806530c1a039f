pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Returns
import Quorvel.Widgets

// A shop's returns, one layout at every width: the search bar, the shop's
// returned amounts, the statistics, the active filters, the count line with
// the exports and the total, and one return card per return, the next page
// each time the end is reached.
Page {
    id: page
    objectName: "returnsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || ShopController.currentShop.id

    function reload() {
        ReturnController.start(page.shopId)
    }
    // The shop's figures the cards show, then the list again.
    function reloadWithFigures() {
        ReturnController.refreshFigures(page.shopId)
        page.reload()
    }
    // A step or a cancel of `record`, once confirmed.
    function ask(kind: string, record: orderReturn) {
        confirmDialog.kind = kind
        confirmDialog.record = record
        confirmDialog.question = kind === "step" ? record.getActionTextDescription()
                                                 : qsTr("Are you sure to cancel the orderReturn?")
        confirmDialog.actionText = kind === "step" ? record.getActionText() : qsTr("Cancel")
        confirmDialog.open()
    }

    // After the first frame: the page does not wait for its loads.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            ReturnController.applyRoute(page.routeParams)
            ReturnController.refresh(page.shopId)
            page.reloadWithFigures()
        }
    }
    Connections {
        target: ReturnController
        function onListChanged() {
            ReturnController.refresh(page.shopId)
        }
        function onFiltersChanged() {
            ReturnController.refresh(page.shopId)
        }
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "returnsBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Returns")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "returnsAdd"
                visible: ReturnController.can("create")
                highlighted: true
                text: qsTr("Add")
                onClicked: {
                    ReturnController.newReturn()
                    Router.to("/businesses/" + page.shopId + "/new_return?&shop_id=" + page.shopId)
                }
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
                objectName: "returnsSearch"
                Layout.fillWidth: true
                placeholderText: qsTr("Search...")
                text: ReturnController.search
                onTextEdited: ReturnController.search = search.text
                onAccepted: page.reload()
            }
            ScanButton {
                objectName: "returnsScan"
            }
            ToolButton {
                objectName: "returnsFilterButton"
                text: "\u2637"
                Accessible.name: qsTr("Filter")
                font.pixelSize: 20
                onClicked: filterSheet.open()
            }
        }

        ListView {
            id: list
            ListTopKeeper { view: list }
            objectName: "returnsList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            // Rows scrolled out are kept and handed the next rows' texts.
            reuseItems: true
            model: ReturnController.returns
            spacing: 8
            boundsBehavior: Flickable.DragOverBounds

            header: listHead.view
            ViewPart {
                id: listHead
                part: ColumnLayout {
                    width: list.width
                    spacing: 8

                    ShopReturnDashboardCards {
                        objectName: "returnsFigures"
                        Layout.fillWidth: true
                        Layout.margins: 12
                        visible: page.shopId >= 1 && ReturnController.search.length === 0
                    }
                    WorkflowStatistics {
                        objectName: "returnsStatistics"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 250
                        visible: page.shopId >= 1 && ReturnController.search.length === 0
                        charts: ReturnController.charts
                        shopId: page.shopId
                        source: ReturnController
                    }
                    ChipRow {
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        namePrefix: "returnChip"
                        values: ReturnController.chips
                        onRemoved: (kind, index) => {
                            ReturnController.removeChip(kind, index)
                            page.reload()
                        }
                    }
                    RowLayout {
                        objectName: "returnsCountLine"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Label {
                            textFormat: Text.PlainText
                            objectName: "returnsCount"
                            Layout.fillWidth: true
                            // Never fewer than the rows shown: while the count is
                            // on its way, the rows are what is known.
                            text: Translator.fillText(qsTr("Total: @count/@total"),
                                                      { "count": list.count, "total": Math.max(list.count, ReturnController.shownTotal) })
                        }
                        ToolButton {
                            objectName: "returnsExport"
                            text: "\u21C5 " + qsTr("Export")
                            Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                            onClicked: exportSheet.openWith(ReturnController.getReturnsUrl(page.shopId),
                                                            ReturnController.getReturnsProductsUrl(page.shopId))
                        }
                        Label {
                            textFormat: Text.PlainText
                            objectName: "returnsTotal"
                            text: Helpers.formatPrice(ShopController.currentShop.currencyCode, ReturnController.total)
                            font.pixelSize: 16
                            font.bold: true
                        }
                    }
                }
            }

            delegate: ReturnListTile {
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
                    ReturnController.more(page.shopId)
            }
            onDragEnded: {
                if (list.contentY < list.originY - 64)
                    page.reloadWithFigures()
            }
        }
    }

    LoadingWidget {
        objectName: "returnsLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: ReturnController.fetching || ReturnController.localFetching
    }

    ReturnFilters {
        id: filterSheet
        shopId: page.shopId
        onApplied: page.reload()
    }
    ExportSheet {
        id: exportSheet
        objectName: "returnExportSheet"
        texts: [qsTr("Export Returns as CSV"), qsTr("Export Returned products as CSV"), qsTr("Export Returns as PDF"),
            qsTr("Export Returned products as PDF")]
        names: ["exportReturnsCsv", "exportReturnedCsv", "exportReturnsPdf", "exportReturnedPdf"]
    }
    WorkflowConfirm {
        id: confirmDialog
        property string kind: ""
        property orderReturn record
        onConfirmed: {
            if (confirmDialog.kind === "step")
                ReturnController.action(confirmDialog.record, false)
            else
                ReturnController.cancel(confirmDialog.record)
        }
    }
}
