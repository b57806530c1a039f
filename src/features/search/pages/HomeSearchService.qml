pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Tiles
import Quorvel.Wishes
import Quorvel.Widgets

// "/search/wishes" (the home page, the timeline; "?my=1" from the wish
// lists): the wish search. Each showing of the results keeps the query as a
// recent search and asks for the first page; a floating panel shows the
// total and the display style, toggled by the arrow.
SearchScreen {
    id: screen
    objectName: "homeSearchService"
    prefix: "homeSearch"

    readonly property var routeParams: Object.keys(screen.params).length > 0 ? screen.params : Router.params()
    readonly property bool my: String(screen.routeParams["my"] || "") === "1"
    readonly property bool phone: (screen.Window.window ? screen.Window.window.width : screen.width) < 600

    onBack: screen.leave()
    onQueryChanged: FilterController.wishSearchText = screen.query
    onCleared: FilterController.searchWishes("", false)

    actions: [
        ToolButton {
            objectName: "homeSearchScan"
            Accessible.name: qsTr("Scan")
            contentItem: Icon {
                name: "qr"
                color: screen.Material.foreground
            }
            onClicked: scanner.open()
        },
        ToolButton {
            objectName: "homeSearchPanel"
            text: FilterController.showFilters ? "\u25b2" : "\u25bc"
            Accessible.name: qsTr("Filter")
            onClicked: FilterController.showFilters = !FilterController.showFilters
        }
    ]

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
                FilterController.searchWishes(screen.query, screen.my)
            }
            WishesList {
                id: list
                objectName: "homeSearchWishes"
                visible: !(screen.phone && SellController.swipeView)
                x: (found.width - width) / 2
                width: screen.middleWidth(found.width, [1, 3, 1], [2, 4, 2])
                height: found.height
                clip: true
                wishList: visible ? FilterController.wishes : null
                source: "search"
                onChanged: updated => CollectionController.addCollection(updated)
                onMovementEnded: {
                    if (atYEnd && !FilterController.isLoadingWishes)
                        FilterController.moreWishes(screen.query)
                }
                footer: listFoot.view
                ViewPart {
                    id: listFoot
                    part: Item {
                        width: list.width
                        height: 50
                        BusyIndicator {
                            anchors.centerIn: parent
                            running: FilterController.isLoadingWishes
                            visible: running
                        }
                    }
                }
            }
            ListView {
                id: pages
                objectName: "homeSearchPages"
                visible: screen.phone && SellController.swipeView
                anchors.fill: parent
                clip: true
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                model: visible ? FilterController.wishes : null
                delegate: WishFullPage {
                    width: pages.width
                    height: pages.height
                    adSlot: "page"
                }
                onMovementEnded: {
                    if (atYEnd && !FilterController.isLoadingWishes)
                        FilterController.moreWishes(screen.query)
                }
            }
            NoResultsBlock {
                objectName: "homeSearchNotFound"
                anchors.centerIn: parent
                visible: !FilterController.isLoadingWishes && FilterController.wishes.count === 0
            }
            Row {
                objectName: "homeSearchPanelBox"
                visible: FilterController.showFilters
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                spacing: 5
                Pane {
                    Material.elevation: 4
                    RowLayout {
                        spacing: 8
                        Label {
                            textFormat: Text.PlainText
                            objectName: "homeSearchTotal"
                            text: Translator.fillText(qsTr("Total: @count"),
                                { count: FilterController.wishesPagination.total })
                        }
                        Label {
                            text: qsTr("Display style:")
                        }
                        ToolButton {
                            objectName: "homeSearchListStyle"
                            Accessible.name: qsTr("Show as a list")
                            contentItem: Icon {
                                name: "list"
                                size: 32
                                color: SellController.gridView ? "#707070" : screen.Material.foreground
                            }
                            onClicked: {
                                SellController.gridView = false
                                SellController.swipeView = false
                            }
                        }
                        ToolButton {
                            objectName: "homeSearchSwipeStyle"
                            text: "\u21c5"
                            Accessible.name: qsTr("Swipe view")
                            font.pixelSize: 26
                            palette.buttonText: SellController.swipeView ? screen.Material.foreground : "#707070"
                            onClicked: SellController.swipeView = true
                        }
                    }
                }
                RoundButton {
                    objectName: "homeSearchPanelClose"
                    Accessible.name: qsTr("Close")
                    anchors.verticalCenter: parent.verticalCenter
                    Material.background: "red"
                    contentItem: Icon {
                        name: "close"
                        color: "white"
                        size: 16
                    }
                    onClicked: FilterController.showFilters = false
                }
            }
        }
    }

    ScannerPage {
        id: scanner
        objectName: "homeSearchScanner"
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => {
            if (code === "-1" || code === "")
                return
            screen.setQuery(code)
            FilterController.searchWishes(code, false)
        }
    }
}
