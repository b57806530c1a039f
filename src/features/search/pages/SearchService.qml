pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// "/search/products" (the products page's search button): the catalogue
// search. Each showing of the results keeps the query as a recent search and
// asks for the first page ("my" true); the grid's end asks the next one and
// a pull past its top starts again.
SearchScreen {
    id: screen
    objectName: "searchService"
    prefix: "productSearch"

    onBack: screen.leave()
    onQueryChanged: FilterController.productSearchText = screen.query

    suggestions: Component {
        RecentSearchesView {
            query: screen.query
            entries: FilterController.suggestions
            onPicked: text => {
                screen.setQuery(text)
                screen.showResults()
            }
            onRemoved: index => FilterController.removeSuggestion(index)
        }
    }

    results: Component {
        Item {
            id: found
            Component.onCompleted: {
                FilterController.remember(screen.query)
                FilterController.searchProducts(screen.query)
            }
            ProductGrid {
                objectName: "productSearchGrid"
                x: (found.width - width) / 2
                width: screen.middleWidth(found.width, [1, 2, 1], [2, 2, 2])
                height: found.height - (FilterController.isLoadingProducts ? 50 : 0)
                clip: true
                products: FilterController.products
                onMovementEnded: {
                    if (atYEnd && !FilterController.isLoadingProducts)
                        FilterController.moreProducts()
                }
                onDragEnded: {
                    if (contentY - originY < -80)
                        FilterController.searchProducts(screen.query)
                }
            }
            BusyIndicator {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                height: 50
                running: FilterController.isLoadingProducts
                visible: running
            }
        }
    }
}
