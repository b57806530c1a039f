pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Feeds
import Quorvel.Lensora
import Quorvel.Records
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets

// "/feeds/search" (the feed's search button; "?term=…" a tapped word or a
// scanned code, "?photo=1" the photo the photo search left in the feed
// controller): the feed search. While the query is edited it offers the
// query, the recent searches and the top categories; submitted, the feed's
// results. The filter sheet sets the kind, order, prices and place.
SearchScreen {
    id: screen
    objectName: "feedSearchService"
    prefix: "feedSearch"

    readonly property var routeParams: Object.keys(screen.params).length > 0 ? screen.params : Router.params()
    readonly property bool withPhoto: String(screen.routeParams["photo"] || "") === "1"
    property real categoryId: 0
    readonly property category category: FeedController.category(screen.categoryId)
    readonly property string categoryTitle: screen.categoryId >= 1 ? screen.category.name : ""
    readonly property var types: [
        { "value": "", "label": qsTr("All") },
        { "value": "product", "label": qsTr("Products") },
        { "value": "collection", "label": qsTr("Collections") },
        { "value": "shop", "label": qsTr("Shops") },
        { "value": "promotion", "label": qsTr("Promotions") },
        { "value": "user", "label": qsTr("Users") },
        { "value": "category", "label": qsTr("Categories") }]
    readonly property var orders: [
        { "value": "", "label": qsTr("Latest") },
        { "value": "created_at:asc", "label": qsTr("Oldest") },
        { "value": "price:asc", "label": qsTr("Sort by Price (Low to High)") },
        { "value": "price:desc", "label": qsTr("Sort by Price (High to Low)") }]

    // A text search: the query set and its results shown.
    function searchText(text: string) {
        FeedController.searchText = text
        screen.setQuery(text)
        screen.showResults()
    }
    function priceOf(text: string): int {
        return /^[0-9]+$/.test(text) ? parseInt(text) : 0
    }

    fieldLabel: screen.categoryTitle !== "" ? Translator.fillText(qsTr("Search for '@title' products"), { title: screen.categoryTitle })
                                    : qsTr("Search")
    onBack: {
        FeedController.photo = FeedController.noPhoto()
        FeedController.closeSearch()
        screen.leave()
    }
    onCleared: FeedController.clearSearch()
    resultsFirst: String(screen.routeParams["term"] || "") !== "" || screen.withPhoto

    // A route that names a search shows its results at once.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            FeedController.showFilters = false
            const term = String(screen.routeParams["term"] || "")
            if (term !== "" || screen.withPhoto) {
                screen.setQuery(term)
                screen.showResults()
            }
        }
    }

    actions: [
        ToolButton {
            objectName: "feedSearchScan"
            Accessible.name: qsTr("Scan")
            contentItem: Icon {
                name: "qr"
                color: screen.Material.foreground
            }
            onClicked: scanner.open()
        },
        // A photo taken here opens a new feed search on it; a scanned code
        // one with the code as its text.
        LensoraWidget {
            Layout.alignment: Qt.AlignVCenter
            color: screen.Material.foreground
            size: 30
        },
        ToolButton {
            objectName: "feedSearchFilters"
            text: "\u2630"
            Accessible.name: qsTr("Filter")
            font.pixelSize: 22
            onClicked: filterSheet.open()
        }
    ]

    suggestions: Component {
        SearchSuggestions {
            query: screen.query
            entries: FeedController.suggestions
            categories: FeedController.topCategories
            onPicked: text => screen.searchText(text)
            onCategoryPicked: picked => {
                screen.categoryId = TileRules.categoryId(picked)
                screen.showResults()
            }
            onRemoveQuery: text => FeedController.removeSuggestionQuery(text)
            onClearAll: FeedController.clearSuggestions()
            SearchHighlights {
                Layout.fillWidth: true
            }
        }
    }

    results: Component {
        SearchFeeds {
            id: bodyRoot
            query: screen.query
            categoryId: screen.categoryId
            hasPhoto: screen.withPhoto
            photo: FeedController.photo
        }
    }

    ScannerPage {
        id: scanner
        objectName: "feedSearchScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => {
            console.debug("result 1 " + code)
            if (code === "-1" || code === "")
                return
            screen.setQuery(code)
            FeedController.searchCode(code)
        }
    }

    BottomSheet {
        id: filterSheet
        objectName: "feedSearchFilterSheet"
        initialChildSize: 0.7
        showTop: false
        content: Component {
            ColumnLayout {
                id: bodyRoot1
                spacing: 8
                Label {
                    textFormat: Text.PlainText
                    visible: screen.categoryId >= 1
                    text: screen.category.name !== "" ? screen.category.name : qsTr("Category")
                    font.pointSize: 30
                    font.bold: true
                }
                Label {
                    text: qsTr("Type")
                }
                ComboBox {
                    objectName: "feedSearchType"
                    Layout.fillWidth: true
                    model: screen.types
                    textRole: "label"
                    valueRole: "value"
                    currentIndex: Math.max(0, screen.types.findIndex(t => t.value === FeedController.type))
                    onActivated: FeedController.type = currentValue
                }
                Label {
                    text: qsTr("Order By")
                }
                ComboBox {
                    objectName: "feedSearchOrder"
                    Layout.fillWidth: true
                    model: screen.orders
                    textRole: "label"
                    valueRole: "value"
                    currentIndex: Math.max(0, screen.orders.findIndex(o => o.value === FeedController.order))
                    onActivated: FeedController.order = currentValue
                }
                RowLayout {
                    Layout.fillWidth: true
                    TextField {
                        objectName: "feedSearchMinPrice"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Min Price")
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: String(FeedController.minPrice)
                        onTextEdited: FeedController.minPrice = screen.priceOf(text)
                    }
                    TextField {
                        objectName: "feedSearchMaxPrice"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Max Price")
                        inputMethodHints: Qt.ImhDigitsOnly
                        text: String(FeedController.maxPrice)
                        onTextEdited: FeedController.maxPrice = screen.priceOf(text)
                    }
                }
                LocationWidget {
                    objectName: "feedSearchNearMe"
                    visible: FeedController.type === "shop"
                    Layout.fillWidth: true
                    titleText: qsTr("Shops near me")
                    autoLoad: false
                    pickOnMap: false
                    onPosition: point => {
                        FeedController.setLocation(point.latitude || 0, point.longitude || 0)
                        FeedController.loadData(false)
                    }
                }
                RowLayout {
                    visible: FeedController.type === "shop" && FeedController.latitude !== 0 && FeedController.longitude !== 0
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Distance from your location")
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: Helpers.shortNumber(Math.round(FeedController.distance), 0, false) + "m"
                    }
                }
                Slider {
                    visible: FeedController.type === "shop" && FeedController.latitude !== 0 && FeedController.longitude !== 0
                    Layout.fillWidth: true
                    from: 0
                    to: FeedController.maxDistance
                    stepSize: FeedController.maxDistance / 100
                    value: FeedController.distance
                    onMoved: FeedController.distance = value
                }
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        objectName: "feedSearchTotal"
                        Layout.fillWidth: true
                        text: Translator.fillText(qsTr("Total: @count"), { count: FeedController.feedsPagination.total })
                    }
                    DisplayStyleButtons {
                        controller: FeedController
                    }
                }
                PhotoLabels {
                    Layout.fillWidth: true
                    search: FeedController.search
                }
                Button {
                    objectName: "feedSearchShowResults"
                    Layout.fillWidth: true
                    highlighted: true
                    text: qsTr("Show Results")
                    onClicked: {
                        filterSheet.close()
                        FeedController.showResults(screen.query)
                    }
                }
            }
        }
    }
}
