pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Records
import Quorvel.Sells
import Quorvel.Tiles
import Quorvel.Widgets

// The listings answering one search (a text, a section, a category, maybe
// within a shop): the results, filters and paging live in FilterController,
// the display style and the category choice in SellController. It starts a
// fresh search after its first frame; the filter panel over the results
// refines it. A stored search with a photo shows its labels above them.
Item {
    id: search
    objectName: "searchSells"

    property string term: ""
    property double shopId: 0
    property string section: ""
    property double categoryId: 0

    readonly property var sectionTitles: ({
        "promotion": qsTr("Promotions"),
        "new": qsTr("New Arrivals"),
        "gift": qsTr("Gifts"),
        "popular": qsTr("Popular") })
    readonly property category category: SellController.category(search.categoryId)
    readonly property bool hasCategory: TileRules.categoryId(search.category) > 0
    readonly property string widthClass: width >= 1200 ? "desktop" : width >= 600 ? "tablet" : "phone"
    readonly property var orders: [
        { "value": "", "label": qsTr("Latest") },
        { "value": "created_at:asc", "label": qsTr("Oldest") },
        { "value": "price:asc", "label": qsTr("Sort by Price (Low to High)") },
        { "value": "price:desc", "label": qsTr("Sort by Price (High to Low)") }]
    readonly property var types: [
        { "value": "", "label": qsTr("All") },
        { "value": "product", "label": qsTr("Products") },
        { "value": "collection", "label": qsTr("Collections") }]

    function getTitle() {
        if (search.section !== "" && search.sectionTitles[search.section] !== undefined)
            return search.sectionTitles[search.section]
        if (search.categoryId <= 0)
            return ""
        return search.category.name
    }
    function priceOf(text) {
        const value = parseInt(text)
        return isNaN(value) || value < 0 ? 0 : value
    }
    function showResults() {
        SellController.showFilters = false
        FilterController.requery(search.term, search.section)
    }

    // After the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            SellController.searchTypeFromServer(false)
            FilterController.start(search.term, search.shopId, search.section, search.categoryId)
        }
    }
    DelayedCall {
        id: chipReload
        onFired: FilterController.requery(search.term)
    }

    Item {
        id: frame
        // As the page goes, its size changes once more after the parent has
        // gone (and the page's id with it): nothing to follow then.
        height: parent ? parent.height : 0
        width: !parent ? 0
             : search.widthClass === "desktop" ? parent.width * 6 / 8
             : search.widthClass === "tablet" && search.width > search.height ? parent.width * 4 / 6 : parent.width
        anchors.horizontalCenter: parent.horizontalCenter

        // What a photo search recognised, over its results.
        PhotoLabels {
            id: photoLabels
            width: parent.width
            search: FilterController.search
        }
        BoundLoader {
            anchors.top: photoLabels.visible ? photoLabels.bottom : parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            sourceComponent: search.widthClass === "phone" && SellController.swipeView ? swipeResults : listResults
        }
        MakeAWishWidget {
            objectName: "searchSellsNotFound"
            anchors.centerIn: parent
            width: parent.width - 32
            visible: !FilterController.isLoadingSells && FilterController.sells.count === 0 && FilterController.searchId !== 0
            search: FilterController.search
            onReload: FilterController.reload(search.term)
        }

        // The filter panel over the results.
        Pane {
            id: panel
            objectName: "searchSellsFilters"
            visible: SellController.showFilters
            width: parent.width - 16
            x: 8
            y: 8
            height: Math.min(parent.height - 16, panelColumn.implicitHeight + 24)
            // Raised only while shown: hidden over the results, it still
            // followed each resize of the page as it went, and Qt's shadow
            // then read the panel's background after it was gone.
            Material.elevation: panel.visible ? 6 : 0
            Behavior on height { NumberAnimation { duration: 2000 } }
            Flickable {
                anchors.fill: parent
                clip: true
                contentHeight: panelColumn.implicitHeight
                ColumnLayout {
                    id: panelColumn
                    // Its flickable's content goes first as the page goes.
                    width: parent ? parent.width : 0
                    spacing: 8
                    Label {
                        textFormat: Text.PlainText
                        visible: search.section !== ""
                        objectName: "searchSellsTitle"
                        text: search.getTitle()
                        font.pixelSize: 30
                        font.bold: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        visible: search.hasCategory
                        objectName: "searchSellsCategory"
                        text: search.category.name !== "" ? search.category.name : qsTr("Category")
                        font.pixelSize: 30
                        font.bold: true
                    }
                    ComboBox {
                        objectName: "searchSellsType"
                        Layout.fillWidth: true
                        model: search.types
                        textRole: "label"
                        valueRole: "value"
                        currentIndex: Math.max(0, search.types.findIndex(t => t.value === FilterController.type))
                        onActivated: FilterController.type = currentValue
                    }
                    ComboBox {
                        objectName: "searchSellsOrder"
                        Layout.fillWidth: true
                        model: search.orders
                        textRole: "label"
                        valueRole: "value"
                        currentIndex: Math.max(0, search.orders.findIndex(o => o.value === FilterController.order))
                        onActivated: FilterController.order = currentValue
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        TextField {
                            objectName: "searchSellsMinPrice"
                            Layout.fillWidth: true
                            placeholderText: qsTr("Min Price")
                            inputMethodHints: Qt.ImhDigitsOnly
                            text: String(FilterController.minPrice)
                            onTextEdited: FilterController.minPrice = search.priceOf(text)
                        }
                        TextField {
                            objectName: "searchSellsMaxPrice"
                            Layout.fillWidth: true
                            placeholderText: qsTr("Max Price")
                            inputMethodHints: Qt.ImhDigitsOnly
                            text: String(FilterController.maxPrice)
                            onTextEdited: FilterController.maxPrice = search.priceOf(text)
                        }
                    }
                    CategoryStrip {
                        Layout.fillWidth: true
                        categories: SellController.categories.length >= 0 ? SellController.categoryList() : []
                        loading: SellController.loadingCategories
                        withCounts: true
                        revision: SellController.selectedCategories.length
                        chosen: category => SellController.isSelectedCategory(TileRules.categoryId(category))
                        onToggled: category => {
                            SellController.toggleSelectedCategory(category)
                            chipReload.start(2000)
                        }
                        onFilterRequested: {
                            const all = SellController.categoryList()
                            const chosen = []
                            for (let i = 0; i < all.length; ++i)
                                if (SellController.isSelectedCategory(TileRules.categoryId(all[i])))
                                    chosen.push(all[i])
                            categoryDialog.selection = chosen
                            categoryDialog.open()
                        }
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Label {
                            textFormat: Text.PlainText
                            objectName: "searchSellsTotal"
                            height: 40
                            verticalAlignment: Text.AlignVCenter
                            text: Translator.fillText(qsTr("Total: @count"), { count: FilterController.total })
                        }
                        DisplayStyleButtons {}
                    }
                    Button {
                        objectName: "searchSellsShowResults"
                        Layout.fillWidth: true
                        highlighted: true
                        text: qsTr("Show Results")
                        onClicked: search.showResults()
                    }
                }
            }
        }
        RoundButton {
            objectName: "searchSellsCloseFilters"
            visible: SellController.showFilters
            anchors.right: panel.right
            anchors.top: panel.top
            anchors.margins: -8
            text: "✕"
            Accessible.name: qsTr("Close")
            palette.button: "red"
            palette.buttonText: "white"
            onClicked: SellController.showFilters = false
        }
        LoadingWidget {
            anchors.centerIn: parent
            width: 50
            height: 50
            visible: FilterController.isLoadingSells
        }
    }

    Component {
        id: listResults
        SellsListing {
            sells: FilterController.sells
            showImages: DataController.showImages
            desktopColumns: 4
            tabletTiles: false
            onEndReached: {
                if (!FilterController.isLoadingSells)
                    FilterController.nextPage(search.term)
            }
        }
    }
    Component {
        id: swipeResults
        SellsSwipeView {
            sells: FilterController.sells
            showImages: DataController.showImages
            onMovementEnded: {
                if (atYEnd && !FilterController.isLoadingSells)
                    FilterController.nextPage(search.term)
            }
        }
    }

    CategoryFilterDialog {
        id: categoryDialog
        items: SellController.categories.length >= 0 ? SellController.categoryList() : []
        labelOf: category => category.name + "(" + category.sellsCount + ")"
        onApplied: chosen => {
            SellController.chooseCategories(chosen)
            FilterController.requery(search.term)
        }
    }
}
