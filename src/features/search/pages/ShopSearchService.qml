pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// "/search/shops" (the shops page's search button): the shop search, with
// recent searches of its own. Each showing of the results keeps the query
// and asks for the first page of shops; the grid's end asks the next one and
// a pull past its top starts again.
SearchScreen {
    id: screen
    objectName: "shopSearchService"
    prefix: "shopSearch"

    onBack: screen.leave()
    onQueryChanged: ShopSearchController.searchText = screen.query

    suggestions: Component {
        RecentSearchesView {
            query: screen.query
            entries: ShopSearchController.suggestions
            onPicked: text => {
                screen.setQuery(text)
                screen.showResults()
            }
            onRemoved: index => ShopSearchController.removeSuggestion(index)
        }
    }

    results: Component {
        Item {
            id: found
            Component.onCompleted: {
                ShopSearchController.remember(screen.query)
                ShopSearchController.searchText = screen.query
                ShopSearchController.restart(screen.query)
            }
            ShopsGrid {
                objectName: "shopSearchGrid"
                x: (found.width - width) / 2
                width: screen.middleWidth(found.width, [1, 2, 1], [2, 2, 2])
                height: found.height - (ShopSearchController.isLoading ? 50 : 0)
                clip: true
                crossAxisCount: 2
                shops: ShopSearchController.shops
                onMovementEnded: {
                    if (atYEnd && !ShopSearchController.isLoading)
                        ShopSearchController.nextShops()
                }
                onDragEnded: {
                    if (contentY - originY < -80)
                        ShopSearchController.restart(screen.query)
                }
            }
            BusyIndicator {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                height: 50
                running: ShopSearchController.isLoading
                visible: running
            }
        }
    }
}
