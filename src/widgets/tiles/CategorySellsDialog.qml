import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A category's listings, opened by a tap on the category: the listings
// already known first, then the category's popular listings asked from the
// server at once and paged on as the grid scrolls. Made for one opening:
// it goes when closed.
DialogWidget {
    id: dialog
    objectName: "categorySellsDialog"

    property category category
    property var sells: []
    // Small tablets and wider get five columns.
    readonly property bool wide: width >= 600

    onClosed: destroy()
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    content: Component {
        Loader {
            width: dialog.width // qmllint disable unqualified
            height: dialog.height // qmllint disable unqualified
            active: dialog.visible // qmllint disable unqualified
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: Column {
                // The category's bar (its picture and "See all"), from the categories' module.
                Loader {
                    id: categoryBar
                    width: dialog.width // qmllint disable unqualified
                    Component.onCompleted: setSource("qrc:/Quorvel/Categories/widgets/CategoryToolBar.qml",
                        { "category": dialog.category, "showPhoto": true }) // qmllint disable unqualified
                }
                CustomGridsWidget {
                    width: dialog.width // qmllint disable unqualified
                    height: dialog.height - categoryBar.height // qmllint disable unqualified
                    objectName: "categorySellsGrid"
                    title: dialog.category.name // qmllint disable unqualified
                    kind: "sell"
                    items: dialog.sells // qmllint disable unqualified
                    searchPath: "/v1/sells"
                    query: ({ "types": "[" + TileRules.categoryId(dialog.category) + "]", "section": "popular" }) // qmllint disable unqualified
                    crossAxisCount: dialog.wide ? 5 : 3 // qmllint disable unqualified
                    aspectRatio: dialog.wide ? 0.6 : 0.5 // qmllint disable unqualified
                    mainAxisSpacing: 16
                    crossAxisSpacing: 16
                    itemBuilder: Component {
                        SellCell {
                            property int index
                            property sell record
                            sell: record
                            showDetails: true
                        }
                    }
                }
            }
        }
    }
}
