pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets

// "/search/collections?section=…" (the collections pages): the collection
// search of the page's section, narrowed by category chips (each tap reloads
// two seconds later) or the filter dialog. Each showing of the results keeps the query as a
// recent search and asks for the first page; an empty result offers a
// reload without the section.
SearchScreen {
    id: screen
    objectName: "collectionSearchService"
    prefix: "collectionSearch"

    readonly property var routeParams: Object.keys(screen.params).length > 0 ? screen.params : Router.params()
    readonly property string section: String(screen.routeParams["section"] || "")
    readonly property string sectionTitle: screen.section === "promotion" ? qsTr("Promotions")
        : screen.section === "new" ? qsTr("New Arrivals")
        : screen.section === "popular" ? qsTr("Popular") : ""

    function reload(section: string) {
        CollectionController.searchCollections(screen.query, section, true)
    }

    fieldLabel: screen.sectionTitle !== "" ? Translator.fillText(qsTr("Search for '@title' products"), { title: screen.sectionTitle })
                                    : qsTr("Search")
    onBack: screen.leave()
    onQueryChanged: CollectionController.term = screen.query
    onCleared: CollectionController.searchCollections("", screen.section, false)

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

    CategoryFilterDialog {
        id: categoryDialog
        objectName: "collectionSearchFilter"
        items: SellController.categories.length >= 0 ? SellController.categoryList() : []
        labelOf: category => category.name + "(" + category.sellsCount + ")"
        onApplied: chosen => {
            CollectionController.chooseCategories(chosen)
            screen.reload(screen.section)
        }
    }

    // Each chip tap reloads two seconds later, on a wait of its own.
    DelayedCall {
        id: delayedReload
        onFired: screen.reload(screen.section)
    }

    results: Component {
        Item {
            id: found
            Component.onCompleted: {
                FilterController.remember(screen.query)
                screen.reload(screen.section)
            }
            CollectionsList {
                id: list
                objectName: "collectionSearchList"
                x: (found.width - width) / 2
                width: screen.middleWidth(found.width, [1, 3, 1], [2, 4, 2])
                height: found.height
                clip: true
                collections: CollectionController.collections
                page: "search"
                onCollectionChanged: updated => CollectionController.addCollection(updated)
                onMovementEnded: {
                    if (atYEnd && !CollectionController.loading)
                        CollectionController.moreCollections(screen.query, screen.section)
                }
                header: listHead.view
                ViewPart {
                    id: listHead
                    part: ColumnLayout {
                        width: list.width
                        spacing: 8
                        Label {
                            textFormat: Text.PlainText
                            visible: screen.section !== ""
                            Layout.margins: 12
                            text: screen.sectionTitle
                            font.pixelSize: 30
                            font.bold: true
                        }
                        CategoryStrip {
                            objectName: "collectionSearchCategories"
                            Layout.fillWidth: true
                            categories: SellController.categories.length >= 0 ? SellController.categoryList() : []
                            loading: SellController.loadingCategories
                            withCounts: true
                            revision: CollectionController.categories.length
                            chosen: category => CollectionController.hasCategory(TileRules.categoryId(category))
                            onToggled: category => {
                                CollectionController.toggleCategory(category)
                                delayedReload.start(2000)
                            }
                            onFilterRequested: {
                                categoryDialog.selection = CollectionController.categories
                                categoryDialog.open()
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.margins: 12
                            Label {
                                textFormat: Text.PlainText
                                objectName: "collectionSearchTotal"
                                Layout.fillWidth: true
                                text: Translator.fillText(qsTr("Total: @count"), { count: CollectionController.pagination.total })
                            }
                            Label {
                                text: qsTr("Display style:")
                            }
                            ToolButton {
                                Accessible.name: qsTr("Show as a grid")
                                contentItem: Icon {
                                    name: "category"
                                    size: 25
                                    color: SellController.gridView ? screen.Material.foreground : "#707070"
                                }
                                onClicked: SellController.gridView = true
                            }
                            ToolButton {
                                Accessible.name: qsTr("Show as a list")
                                contentItem: Icon {
                                    name: "list"
                                    size: 32
                                    color: SellController.gridView ? "#707070" : screen.Material.foreground
                                }
                                onClicked: SellController.gridView = false
                            }
                        }
                    }
                }
                footer: listFoot.view
                ViewPart {
                    id: listFoot
                    part: Item {
                        width: list.width
                        height: 50
                        BusyIndicator {
                            anchors.centerIn: parent
                            running: CollectionController.loading
                            visible: running
                        }
                    }
                }
            }
            MakeAWishWidget {
                objectName: "collectionSearchNotFound"
                anchors.centerIn: parent
                width: parent.width - 32
                visible: !CollectionController.loading && CollectionController.collections.count === 0
                onReload: screen.reload("")
            }
        }
    }
}
