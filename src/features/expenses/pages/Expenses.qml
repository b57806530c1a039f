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
import Quorvel.Expenses
import Quorvel.Widgets

// A shop's expenses: up to 720 px the phone list (search, figures,
// statistics, chips, the count line with the exports and the total, one
// card per expense, the next page at the end); wider, the table.
Page {
    id: page
    objectName: "expensesPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property int shopId: parseInt(String(page.routeParams["shop_id"] || "0")) || ShopController.currentShop.id
    readonly property bool narrow: page.width <= 720

    function reload() {
        ExpenseController.start(page.shopId)
    }
    // The shop's figures the cards show, then the list again.
    function reloadWithFigures() {
        ExpenseController.refreshFigures(page.shopId)
        page.reload()
    }
    // A link to the list may name one status and a date range: they are
    // chosen before the first page is asked, once per page.
    property bool routeRead: false
    function readRoute() {
        if (page.routeRead)
            return
        page.routeRead = true
        ExpenseController.applyRoute(page.routeParams)
        const status = parseInt(String(page.routeParams["status"] || ""))
        if (!isNaN(status))
            ExpenseController.chooseRouteStatus(status)
    }
    function ask(kind: string, record: expense) {
        confirmDialog.kind = kind
        confirmDialog.record = record
        confirmDialog.question = kind === "step" ? record.getActionTextDescription()
                                                 : qsTr("Are you sure to cancel the expense?")
        confirmDialog.actionText = kind === "step" ? record.getActionText() : qsTr("Confirm")
        confirmDialog.open()
    }
    function edit(record: expense) {
        ExpenseController.edit(record)
        const id = ExpenseController.idOf(record)
        Router.to("/businesses/" + page.shopId + "/edit_expense/" + id + "?&shop_id=" + page.shopId)
    }
    function add() {
        ExpenseController.newExpense()
        Router.to("/businesses/" + page.shopId + "/edit_expense/0?&shop_id=" + page.shopId)
    }

    Timer {
        interval: 0
        running: true
        onTriggered: {
            ExpenseController.refresh(page.shopId)
            ExpenseController.refreshCategories(page.shopId)
            // The cards show the week's and the month's figures too, which
            // the dashboard does not ask.
            ExpenseController.refreshFigures(page.shopId)
        }
    }
    Connections {
        target: ExpenseController
        function onListChanged() {
            ExpenseController.refresh(page.shopId)
        }
        function onFiltersChanged() {
            ExpenseController.refresh(page.shopId)
        }
    }

    header: ToolBar {
        Material.background: Themes.look(Material.theme === Material.Dark).background
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "expensesBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Expenses")
                font.pixelSize: 20
                font.bold: true
            }
            ToggleImages {}
            Button {
                objectName: "expensesAdd"
                visible: ExpenseController.can("create")
                highlighted: true
                text: qsTr("Add")
                onClicked: page.add()
            }
        }
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: page.narrow ? phone : wide
    }

    Component {
        id: wide
        ExpensesDesktop {
            shopId: page.shopId
        }
    }

    Component {
        id: phone
        ColumnLayout {
            spacing: 0
            // The phone list asks for its first page as it comes up, on
            // opening or when the window narrows.
            Component.onCompleted: {
                page.readRoute()
                page.reload()
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 8
                TextField {
                    id: search
                    objectName: "expensesSearch"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Search...")
                    text: ExpenseController.searchTerm
                    onTextEdited: ExpenseController.searchTerm = search.text
                    onAccepted: page.reload()
                }
                ScanButton {
                    objectName: "expensesScan"
                }
                ToolButton {
                    objectName: "expensesFilterButton"
                    text: "\u2637"
                    Accessible.name: qsTr("Filter")
                    font.pixelSize: 20
                    onClicked: filterSheet.open()
                }
            }

            ListView {
                id: list
                ListTopKeeper { view: list }
                objectName: "expensesList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: ExpenseController.expenses
                spacing: 8

                header: listHead.view
                ViewPart {
                    id: listHead
                    part: ColumnLayout {
                        width: list.width
                        spacing: 8

                        ShopExpenseDashboardCards {
                            objectName: "expensesFigures"
                            Layout.fillWidth: true
                            Layout.margins: 12
                            visible: page.shopId >= 1 && ExpenseController.searchTerm.length === 0
                        }
                        WorkflowStatistics {
                            objectName: "expensesStatistics"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 250
                            visible: page.shopId >= 1 && ExpenseController.searchTerm.length === 0
                            charts: {
                                ExpenseController.chips
                                return ExpenseController.tabs()
                            }
                            shopId: page.shopId
                            source: ExpenseController
                        }
                        // A chip for each choice and the date range while it
                        // is on; none, no row.
                        ChipRow {
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 12
                            namePrefix: "expenseChip"
                            values: ExpenseController.chips
                            onRemoved: (kind, index) => {
                                ExpenseController.removeChip(kind, index)
                                page.reload()
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 12
                            Layout.rightMargin: 12
                            Label {
                                textFormat: Text.PlainText
                                objectName: "expensesCount"
                                Layout.fillWidth: true
                                text: Translator.fillText(qsTr("Total: @count/@total"),
                                                          { "count": list.count, "total": ExpenseController.shownTotal })
                            }
                            ToolButton {
                                objectName: "expensesExport"
                                text: "\u21C5 " + qsTr("Export")
                                Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                                onClicked: exportSheet.openWith(ExpenseController.getExpenseUrl(page.shopId), "")
                            }
                            Label {
                                textFormat: Text.PlainText
                                objectName: "expensesTotal"
                                text: Translator.fillText(qsTr("Total: @total"), {
                                    "total": Helpers.formatPrice(ShopController.currentShop.currencyCode,
                                                                 ExpenseController.expensesTotal) })
                                font.pixelSize: 16
                                font.bold: true
                            }
                        }
                    }
                }

                delegate: ExpenseShopWidget {
                    x: 8
                    width: list.width - 16
                    onStepAsked: r => page.ask("step", r)
                    onCancelAsked: r => page.ask("cancel", r)
                    onEditAsked: r => page.edit(r)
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
                    if (list.atYEnd && list.count > 0 && !ExpenseController.loading)
                        ExpenseController.more(page.shopId)
                }
                onDragEnded: {
                    if (list.contentY < list.originY - 64)
                        page.reloadWithFigures()
                }
            }
        }
    }

    LoadingWidget {
        objectName: "expensesLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        visible: page.narrow && (ExpenseController.loading || ExpenseController.localLoading)
    }

    ExpenseFilters {
        id: filterSheet
        shopId: page.shopId
        onApplied: page.reload()
    }
    BottomSheet {
        id: exportSheet
        objectName: "expenseExportSheet"
        property string url: ""
        function openWith(rows: string, unused: string) {
            exportSheet.url = rows
            exportSheet.open()
        }
        showTop: false
        initialChildSize: 0.3
        content: Component {
            Column {
                spacing: 0
                Repeater {
                    model: [
                        { "name": "exportExpensesCsv", "text": qsTr("Export Expenses as CSV"), "url": exportSheet.url },
                        { "name": "exportExpensesPdf", "text": qsTr("Export Expenses as PDF"), "url": exportSheet.url + "&pdf=1" }
                    ]
                    delegate: DownloadWidget {
                        id: entry
                        required property var modelData
                        objectName: String(entry.modelData.name)
                        width: parent ? parent.width : 0
                        height: 52
                        url: String(entry.modelData.url)
                        Label {
                            textFormat: Text.PlainText
                            x: 16
                            height: 52
                            verticalAlignment: Text.AlignVCenter
                            text: String(entry.modelData.text)
                        }
                    }
                }
            }
        }
    }
    WorkflowConfirm {
        id: confirmDialog
        property string kind: ""
        property expense record
        onConfirmed: {
            if (confirmDialog.kind === "step")
                ExpenseController.action(confirmDialog.record)
            else
                ExpenseController.cancel(confirmDialog.record)
        }
    }
}
