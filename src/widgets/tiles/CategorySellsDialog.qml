pragma ComponentBehavior: Bound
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
    content: Component {
        BoundLoader {
            width: dialog.width
            height: dialog.height
            active: dialog.visible
            sourceComponent: Column {
                // The category's bar (its picture and "See all"), from the categories' module.
                Loader {
                    id: categoryBar
                    width: dialog.width
                    Component.onCompleted: setSource("qrc:/Quorvel/Categories/widgets/CategoryToolBar.qml",
                        { "category": dialog.category, "showPhoto": true })
                }
                CustomGridsWidget {
                    width: dialog.width
                    height: dialog.height - categoryBar.height
                    objectName: "categorySellsGrid"
                    title: dialog.category.name
                    kind: "sell"
                    items: dialog.sells
                    searchPath: "/v1/sells"
                    query: ({ "types": "[" + TileRules.categoryId(dialog.category) + "]", "section": "popular" })
                    crossAxisCount: dialog.wide ? 5 : 3
                    aspectRatio: dialog.wide ? 0.6 : 0.5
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
