import QtQuick
import Quorvel

// The dialog's content is made by the dialog's loader, which on this Qt
// cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into it.
// qmllint disable unqualified

// The home section "Categories": the server's top categories, gathered
// over the run. Grid form: the categories' pictures, the card opening a
// searchable dialog of category tiles; strip form: category cells in a grid
// that scrolls sideways, "See all" opening "/categories?section=top".
HomeSection {
    id: topCategories
    objectName: "topCategoriesWidget"

    title: qsTr("Categories")
    sectionCode: "top"
    kind: "category"
    viewType: "top_categories_widget"
    rows: SellController.topCategories
    tileLimit: -1
    onLoad: SellController.loadTopCategories()
    dialog: Component {
        SectionDialog {
            title: qsTr("Categories")
            rows: SellController.topCategories
            kind: "category"
            aspectRatio: 0.85
            onSeeAll: topCategories.openListingSearch()
        }
    }
    strip: Component {
        SideGrid {
            width: topCategories.width - 16
            title: topCategories.title
            rows: topCategories.rows
            kind: "category"
            onSeeAll: Shell.to("/categories?section=top")
        }
    }
}
