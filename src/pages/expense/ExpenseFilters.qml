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

// The expense filter sheet: the date range, the statuses, the categories
// and the members who created, validated or invalidated the expenses. The choices go straight into the expense controller; "Show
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
            shopId: filters.shopId
        }
        // The categories, paged from the server: a tap chooses one or
        // drops it again.
        ItemDelegate {
            id: categoryTile
            objectName: "expenseFilterCategories"
            Layout.fillWidth: true
            readonly property var chosen: ExpenseController.chips.length >= 0 ? ExpenseController.chosen("categories") : []
            onClicked: categoryPicker.open()
            contentItem: ColumnLayout {
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    font.bold: true
                    elide: Text.ElideRight
                    text: categoryTile.chosen.length > 0 ? String(categoryTile.chosen[0].label) : qsTr("Select a category")
                }
                Label {
                    Layout.fillWidth: true
                    opacity: 0.7
                    elide: Text.ElideRight
                    text: categoryTile.chosen.length > 0 ? categoryTile.chosen.map(c => c.label).join(", ")
                                                          : qsTr("Tap here to select a category")
                }
            }
        }
        Popup {
            id: categoryPicker
            objectName: "expenseCategoryFilterPicker"
            parent: Overlay.overlay
            anchors.centerIn: parent
            width: Math.min(parent ? parent.width - 32 : 360, 520)
            height: Math.min(parent ? parent.height - 64 : 480, 560)
            modal: true
            ColumnLayout {
                anchors.fill: parent
                Label {
                    text: qsTr("Expense Categories")
                    font.bold: true
                    font.pixelSize: 18
                }
                Loader {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    active: categoryPicker.visible
                    sourceComponent: SelectTilesWidget {
                        kind: "expense_category"
                        searchPath: "/expense_categories"
                        query: ({ "shop": String(filters.shopId), "shop_id": String(filters.shopId), "with_count": "1",
                                  "available": "1" })
                        items: ExpenseController.expenseCategories(filters.shopId)
                        showLoadMore: true
                        listHeight: categoryPicker.height * 0.75
                        onDecoded: rows => ExpenseController.keepCategories(rows)
                        itemBuilder: Component {
                            ItemDelegate {
                                id: category
                                // The picker hands its categories over as JSON maps.
                                required property var record
                                required property int index
                                property bool selected: false
                                readonly property double categoryId: Number(category.record.id || 0)
                                objectName: "expenseCategoryChoice_" + category.categoryId
                                text: String(category.record.name || " ")
                                highlighted: ExpenseController.chips.length >= 0 && ExpenseController.categoryChosen(category.categoryId)
                                onClicked: ExpenseController.toggleFilter("categories", category.categoryId, category.categoryId,
                                                                          String(category.record.name || ""))
                            }
                        }
                    }
                }
            }
        }
    }
}
