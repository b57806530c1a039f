pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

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
    // Every top category, paged on from the server as the grid scrolls,
    // each a tile of its own listings.
    dialog: Component {
        CustomGridsWidget {
            objectName: "topCategoriesDialog"
            title: qsTr("Categories")
            kind: "category"
            items: topCategories.values
            searchPath: "/types"
            query: ({ "with_counts": "1", "with_sells": "1", "section": "top" })
            crossAxisCount: 2
            aspectRatio: 0.85
            itemBuilder: Component {
                CategoryGrid {
                    property int index
                    property category record
                    category: record
                }
            }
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
