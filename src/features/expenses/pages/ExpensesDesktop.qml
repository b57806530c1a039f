import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Expenses
import Quorvel.Returns
import Quorvel.Widgets

// The wide expense list: on the left the search row, the figure cards, the
// chips and the statistics; on the right the paged expense table with its
// count and exports and a menu per row. Its filter sheet is its own: "Show
// Result", "Reset" and a chip given up ask the table's first page again;
// the chips (the date range) show while the date filter is on. Embedded for one staff member
// (`staffUserId`), its table asks for that member's expenses alone and the
// list's filters are left as they are.
Item {
    id: desktop
    objectName: "expensesDesktop"

    required property int shopId
    property int staffUserId: 0
    property bool showAppBar: false

    function reload() {
        expenses.reload()
    }
    function runRowAction(row: int, entry: var) {
        const action = String(entry.action)
        if (action === "next" || action === "cancel") {
            confirm.row = row
            confirm.action = action
            confirm.question = String(entry.question)
            confirm.actionText = action === "next" ? String(entry.text) : qsTr("Delete")
            confirm.open()
        } else {
            expenses.runAction(row, action)
        }
    }

    ExpenseTableModel {
        id: expenses
        objectName: "expensesTableModel"
        shopId: desktop.shopId
        staffUserId: desktop.staffUserId
        searchText: search.text
    }

    Timer {
        interval: 0
        running: true
        onTriggered: expenses.reload()
    }
    Connections {
        target: ExpenseController
        function onListChanged() {
            expenses.reload()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Label {
            visible: desktop.showAppBar
            text: qsTr("Expenses")
            font.pixelSize: 20
            font.bold: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 20

            Pane {
                objectName: "expensesPanel"
                Layout.fillHeight: true
                Layout.preferredWidth: 4
                Layout.minimumWidth: 0
                Layout.fillWidth: true
                clip: true
                padding: 8
                background: Rectangle {
                    radius: 4
                    color: Material.dialogColor
                    border.color: "#E0E0E0"
                }

                ColumnLayout {
                    anchors.fill: parent
                    spacing: 8

                    RowLayout {
                        Layout.fillWidth: true
                        TextField {
                            id: search
                            objectName: "expensesDesktopSearch"
                            Layout.fillWidth: true
                            placeholderText: qsTr("Search...")
                            onAccepted: expenses.reload()
                        }
                        ScanButton {
                            objectName: "expensesDesktopScan"
                        }
                        ToolButton {
                            objectName: "expensesDesktopFilterButton"
                            text: "\u2637"
                            Accessible.name: qsTr("Filter")
                            font.pixelSize: 20
                            onClicked: filterSheet.open()
                        }
                    }

                    ScrollView {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        contentWidth: availableWidth

                        ColumnLayout {
                            width: parent.width
                            spacing: 12

                            ShopExpenseDashboardCards {
                                objectName: "expensesDesktopFigures"
                                Layout.fillWidth: true
                            }
                            ChipRow {
                                objectName: "expenseDesktopChips"
                                Layout.fillWidth: true
                                namePrefix: "expenseDesktopChip"
                                visible: ExpenseController.filterByDate
                                // What the table's own requests carry: the date
                                // range (the picked lists give the charts
                                // their tabs instead).
                                values: Array.from(ExpenseController.chips).filter(chip => chip.kind === "status" || chip.kind === "date")
                                onRemoved: (kind, index) => {
                                    ExpenseController.removeChip(kind, index)
                                    expenses.reload()
                                }
                            }
                            WorkflowStatistics {
                                objectName: "expensesDesktopStatistics"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 250
                                visible: desktop.shopId >= 1
                                charts: {
                                    ExpenseController.chips
                                    return ExpenseController.tabs()
                                }
                                shopId: desktop.shopId
                                source: ExpenseController
                            }
                        }
                    }
                }
            }

            ColumnLayout {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: desktop.width >= 1200 ? 11 : 8
                Layout.minimumWidth: 0
                clip: true
                spacing: 4

                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        objectName: "expensesDesktopTotal"
                        Layout.fillWidth: true
                        text: Translator.fillText(qsTr("Total: @total"), {
                            "total": Helpers.formatPrice(ShopController.currentShop.currencyCode,
                                                         ExpenseController.expensesTotal) })
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: "expensesDesktopCount"
                        text: Translator.fillText(qsTr("Total: @count/@total"),
                                                  { "count": expenses.currentPage, "total": expenses.total })
                    }
                    DownloadWidget {
                        objectName: "expensesDesktopCsv"
                        implicitWidth: 60
                        implicitHeight: 40
                        url: ExpenseController.getExpenseUrl(desktop.shopId)
                        Label {
                            anchors.centerIn: parent
                            text: "CSV"
                            color: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                        }
                    }
                    DownloadWidget {
                        objectName: "expensesDesktopPdf"
                        implicitWidth: 60
                        implicitHeight: 40
                        url: ExpenseController.getExpenseUrl(desktop.shopId) + "&pdf=1"
                        Label {
                            anchors.centerIn: parent
                            text: "PDF"
                            color: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                        }
                    }
                }

                PagedTable {
                    objectName: "expensesTable"
                    Layout.minimumWidth: 0
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: expenses.table
                    columnWidth: 150
                    cellDelegates: ({
                        "act": actCell,
                        "status": statusCell
                    })
                }
            }
        }
    }

    Component {
        id: actCell
        MenuCountCell {
            onMenuAsked: row => rowMenu.openFor(row, expenses.rowActions(row))
        }
    }
    Component {
        id: statusCell
        StatusChipCell {}
    }

    ExpenseFilters {
        id: filterSheet
        wide: true
        shopId: desktop.shopId
        onApplied: expenses.reload()
    }

    RowMenu {
        id: rowMenu
        objectName: "expenseRowMenu"
        onChosen: (row, entry) => desktop.runRowAction(row, entry)
    }

    WorkflowConfirm {
        id: confirm
        objectName: "expenseRowConfirm"
        property int row: -1
        property string action: ""
        onConfirmed: expenses.runAction(confirm.row, confirm.action)
    }
}
