import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The expense filter sheet: the date range, the statuses and the
// categories. The choices go straight into the expense controller; "Show
// Result" and "Reset" reload the list (applied).
FilterSheet {
    id: filters

    required property int shopId
    signal applied()

    namePrefix: "expense"
    initialChildSize: 0.8
    onResetClicked: {
        ExpenseController.resetFilters()
        filters.applied()
    }
    onApplyClicked: filters.applied()
    body: ColumnLayout {
        spacing: 8
        WorkflowFilterChoices {
            Layout.fillWidth: true
            namePrefix: "expense"
            controller: ExpenseController
            statusTable: SettingController.expenseStatuses
        }
        Label {
            Layout.leftMargin: 12
            text: qsTr("Categories")
            font.bold: true
        }
        Flow {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 6
            Repeater {
                model: {
                    ExpenseController.categoriesRevision
                    return ExpenseController.expenseCategories(filters.shopId)
                }
                delegate: CheckBox {
                    id: tile
                    required property expenseCategory modelData
                    readonly property double categoryId: ExpenseController.categoryIdOf(tile.modelData)
                    objectName: "expenseCategory_" + tile.categoryId
                    text: tile.modelData.name
                    checked: {
                        ExpenseController.chips
                        return ExpenseController.categoryChosen(tile.categoryId)
                    }
                    onToggled: ExpenseController.toggleFilter("categories", tile.categoryId, tile.categoryId,
                                                              tile.modelData.name)
                }
            }
        }
    }
}
