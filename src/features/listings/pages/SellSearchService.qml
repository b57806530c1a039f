import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Lensora
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets

// "/sells/search?section=…", "?categoryId=…", "?term=…", "?shopId=…": the
// search over listings. A route that names a section, a category or a text
// shows its results at once; otherwise the suggestions (the query, the
// recent searches, the top categories) show until a query is submitted. The
// results are two tabs: the listings (SearchSells) and the shops.
SearchScreen {
    id: screen
    objectName: "sellSearchService"
    prefix: "sellSearch"

    readonly property var routeParams: Object.keys(screen.params).length > 0 ? screen.params : Router.params()
    readonly property string section: String(screen.routeParams["section"] || "")
    readonly property double shopId: Number(screen.routeParams["shopId"] || 0) || 0
    property double categoryId: Number(screen.routeParams["categoryId"] || 0) || 0
    readonly property var sectionTitles: ({
        "promotion": qsTr("Promotions"),
        "new": qsTr("New Arrivals"),
        "gift": qsTr("Gifts"),
        "popular": qsTr("Popular") })

    function getTitle(): string {
        if (screen.sectionTitles[screen.section] !== undefined)
            return screen.sectionTitles[screen.section]
        if (screen.categoryId < 1)
            return ""
        return SellController.category(screen.categoryId).name
    }
    // A text search: the query set and its results shown.
    function searchText(text: string) {
        FilterController.searchText = text
        screen.setQuery(text)
        screen.showResults()
    }

    fieldLabel: screen.getTitle() !== "" ? Translator.fillText(qsTr("Search for '@title' products"), { title: screen.getTitle() })
                                         : qsTr("Search")
    resultsFirst: String(screen.routeParams["term"] || "") !== "" || screen.section !== "" || screen.categoryId > 0
    onBack: screen.leave()
    onCleared: FilterController.requery("", screen.section)

    Timer {
        interval: 0
        running: true
        onTriggered: {
            const term = String(screen.routeParams["term"] || "")
            if (term !== "")
                screen.setQuery(term)
            if (term !== "" || screen.section !== "" || screen.categoryId > 0)
                screen.showResults()
        }
    }

    actions: [
        ToolButton {
            objectName: "sellSearchScan"
            Accessible.name: qsTr("Scan")
            contentItem: Icon {
                name: "qr"
                color: screen.Material.foreground
            }
            onClicked: scanner.open()
        },
        // A photo or a code taken here searches the feed, not the listings.
        LensoraWidget {
            Layout.alignment: Qt.AlignVCenter
            color: screen.Material.foreground
        },
        ToolButton {
            objectName: "sellSearchFilters"
            text: SellController.showFilters ? "\u25b2" : "\u25bc"
            Accessible.name: qsTr("Filter")
            onClicked: SellController.showFilters = !SellController.showFilters
        }
    ]

    // Unbound, as the file is (bound, the suggestions' sections still load after the results
    // replace them), the linter cannot follow the file's ids in here: those lines switch it off.
    suggestions: Component {
        SearchSuggestions {
            query: screen.query // qmllint disable unqualified
            entries: FilterController.suggestions
            categories: SellController.topCategories.count >= 0 ? SellController.topCategoryList() : []
            onPicked: text => screen.searchText(text)
            onCategoryPicked: picked => {
                screen.categoryId = TileRules.categoryId(picked)
                screen.showResults()
            }
            onRemoveQuery: text => FilterController.removeSuggestionQuery(text)
            onClearAll: FilterController.clearSuggestions()
            SearchHighlights {
                Layout.fillWidth: true
            }
        }
    }

    // Unbound, as the file is (bound, the suggestions' sections still load after the results
    // replace them), the linter cannot follow the file's ids in here: those lines switch it off.
    results: Component {
        ColumnLayout {
            id: bodyRoot
            readonly property SellSearchService host: screen as SellSearchService // qmllint disable unqualified
            spacing: 0
            Component.onCompleted: console.debug("Build results")
            TabBar {
                id: tabs
                objectName: "sellSearchTabs"
                Layout.alignment: Qt.AlignHCenter
                TabButton {
                    objectName: "sellSearchProductsTab"
                    text: qsTr("Products")
                    width: implicitWidth
                }
                TabButton {
                    objectName: "sellSearchShopsTab"
                    text: qsTr("Shops")
                    width: implicitWidth
                }
            }
            StackLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: tabs.currentIndex
                SearchSells {
                    term: bodyRoot.host.query
                    shopId: bodyRoot.host.shopId
                    section: bodyRoot.host.section
                    categoryId: bodyRoot.host.categoryId
                }
                PageSlot {
                    objectName: "sellSearchShops"
                    url: "qrc:/Quorvel/Shops/SearchShops.qml"
                    wanted: tabs.currentIndex === 1
                    properties: ({ "query": bodyRoot.host.query })
                }
            }
        }
    }

    ScannerPage {
        id: scanner
        objectName: "sellSearchScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => {
            console.debug("result 1 " + code)
            if (code === "-1" || code === "")
                return
            screen.setQuery(code)
            FilterController.searchCode(code, screen.section)
        }
    }
}
