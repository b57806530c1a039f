import QtQuick
import Quorvel.Shops

// The current shop's set-up list of its expense categories.
SetupListPage {
    objectName: "shopExpenseCategoriesPage"
    kind: "expense_categories"
}
