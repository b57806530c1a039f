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
        BoundLoader {
            id: bodyRoot
            readonly property CategorySellsDialog host: dialog as CategorySellsDialog // qmllint disable unqualified
            width: bodyRoot.host.width
            height: bodyRoot.host.height
            active: bodyRoot.host.visible
            // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
            // linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: Column {
                id: sourceComponentRoot
                readonly property CategorySellsDialog host: dialog as CategorySellsDialog // qmllint disable unqualified
                // The category's bar (its picture and "See all"), from the categories' module.
                Loader {
                    id: categoryBar
                    width: sourceComponentRoot.host.width
                    Component.onCompleted: setSource("qrc:/Quorvel/Categories/widgets/CategoryToolBar.qml",
                        { "category": sourceComponentRoot.host.category, "showPhoto": true })
                }
                CustomGridsWidget {
                    width: sourceComponentRoot.host.width
                    height: sourceComponentRoot.host.height - categoryBar.height
                    objectName: "categorySellsGrid"
                    title: sourceComponentRoot.host.category.name
                    kind: "sell"
                    items: sourceComponentRoot.host.sells
                    searchPath: "/v1/sells"
                    query: ({ "types": "[" + TileRules.categoryId(sourceComponentRoot.host.category) + "]", "section": "popular" })
                    crossAxisCount: sourceComponentRoot.host.wide ? 5 : 3
                    aspectRatio: sourceComponentRoot.host.wide ? 0.6 : 0.5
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
