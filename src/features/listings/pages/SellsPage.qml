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

// The one page of listings: a category's ("/categories/<id>"), a shop's
// ("/shops/<id>/products", "/businesses/<id>/products"), the user's own
// (`my`), a staff member's and a promotion's. Its state and loading are
// SellsPageModel's; this file lays them out: a filter panel beside the
// listings on wide windows, a pinned search bar with a filter sheet and the
// swipe view on narrow ones.
Page {
    id: page
    objectName: "sellsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    // Where the router opened the page, read once.
    property string openedAt: ""
    readonly property bool shopRoute: /^\/(shops|businesses)\/[^/]+\/products/.test(page.openedAt)

    property bool my: false
    property bool isChild: false
    property bool isMain: page.shopRoute
    property bool full: true
    property bool withDrawer: /^\/businesses\//.test(page.openedAt) && page.shopRoute
    // The shop's side menu, made after the first frame when the page has one.
    property Drawer shopDrawer: null
    property string pageTitle: qsTr("Articles")
    property string fixedType: ""
    property shop shop
    property bool hasShop: false
    property double promotionId: 0
    // The promotion of `promotionId`, written into the listings' cards.
    property promotion promotion
    property double administratorId: 0
    property double administratorUserId: 0

    readonly property string routeShopId: String(page.routeParams["shopId"] || "")
    // Widths are the window's: a routed page may stand in a narrower column.
    readonly property real screenWidth: page.Window.window ? page.Window.window.width : page.width
    readonly property real screenHeight: page.Window.window ? page.Window.window.height : page.height
    readonly property string widthClass: page.screenWidth >= 1200 ? "desktop" : page.screenWidth >= 600 ? "tablet" : "phone"
    readonly property bool wideLayout: !page.isChild
        && (page.widthClass === "desktop" || (page.widthClass === "tablet" && page.screenWidth > page.screenHeight))
    readonly property bool titleShown: page.full && page.promotionId <= 0
        && (page.isMain || (!page.isChild && !SellController.swipeView) || (!page.isChild && page.routeShopId !== ""))
    // The page's promotion has not started yet: its listings wait.
    property bool notStarted: false
    readonly property bool promotionHeaderShown: page.promotionId > 0 && page.promotion.photoUrl !== "" && page.full
    // The shop's stock cards, for those who run the current shop.
    readonly property bool dashboardShown: page.promotionId <= 0 && page.full && listings.term === ""
        && TileRules.shopId(ShopController.currentShop) >= 1 && ShopController.currentShop.canEdit()
    // The shop's popular offers, as a strip: of the page's shop, else the
    // current one; none without a shop, nor offline, where the page asks
    // the server nothing.
    readonly property shop popularShop: page.hasShop ? page.shop : ShopController.currentShop
    readonly property bool popularShown: page.full && listings.term === "" && TileRules.shopId(page.popularShop) >= 1
        && DataController.mode !== 2
    readonly property bool previewsShown: page.promotionId <= 0 && !listings.loadingPromotions
        && listings.promotions.length > 0 && listings.term === "" && page.full
    readonly property var orders: [
        { "value": "", "label": qsTr("Latest") },
        { "value": "created_at:asc", "label": qsTr("Oldest") },
        { "value": "price:asc", "label": qsTr("Sort by Price (Low to High)") },
        { "value": "price:desc", "label": qsTr("Sort by Price (High to Low)") }]
    readonly property var types: [
        { "value": "", "label": qsTr("All") },
        { "value": "product", "label": qsTr("Products") },
        { "value": "collection", "label": qsTr("Collections") }]

    function orderLabel(value) {
        const found = page.orders.find(o => o.value === value)
        return found ? found.label : ""
    }
    // Whether the page's promotion starts later than now.
    function loadPromotionDate() {
        page.notStarted = page.promotionId > 0 && page.promotion.dateStart() > new Date()
    }
    function reload() {
        listings.loadData(true)
    }
    function openCategoryDialog() {
        categoryDialog.selection = listings.selectedCategories
        categoryDialog.open()
    }

    SellsPageModel {
        id: listings
        my: page.my
        isChild: page.isChild
        shop: page.shop
        hasShop: page.hasShop
        fixedType: page.fixedType
        titleText: page.pageTitle
        routeShopId: page.routeShopId
        routeCategoryId: String(page.routeParams["categoryId"] || "")
        promotionId: page.promotionId
        administratorId: page.administratorId
        administratorUserId: page.administratorUserId
    }

    Component.onCompleted: {
        page.openedAt = Router.location
        if (page.shopRoute) {
            // The shop of the route: the current shop when it is that one.
            const routeShop = Number(page.routeParams["shop_id"] || 0)
            // The id is written on the page's own copy: written on a local
            // one it is lost, and the page would list the whole market.
            page.shop = ShopController.currentShop
            if (routeShop > 0 && page.shop.id !== routeShop)
                page.shop.id = routeShop
            page.hasShop = true
        } else if (page.routeShopId !== "" && ShopController.currentShop.id === Number(page.routeShopId)) {
            // A shop's own listings, opened from its pages.
            page.shop = ShopController.currentShop
            page.hasShop = true
        }
        listings.begin()
    }
    Component.onDestruction: listings.clearRows()
    // After the first frame.
    Timer {
        interval: 0
        running: true
        onTriggered: {
            page.loadPromotionDate()
            listings.start()
            // From the shops feature, which builds on this one: named by its
            // file.
            if (page.withDrawer)
                page.shopDrawer = Qt.createComponent("qrc:/Quorvel/Shops/ShopDrawer.qml").createObject(page, {
                    "parent": page
                }) as Drawer
        }
    }
    // Each chip tap reloads 2 seconds later, on its own.
    DelayedCall {
        id: chipReload
        onFired: {
            listings.loadData(true)
            listings.loadShop()
        }
    }

    header: ToolBar {
        id: titleBar
        objectName: "sellsTitleBar"
        visible: page.titleShown
        height: visible ? 56 : 0
        // The page's own ground and text colours: on the toolbar's primary
        // ground the new-product entries, drawn in the primary colour,
        // vanished, and where that ground is not drawn the bar's white text
        // stood on the light page.
        Material.background: page.Material.backgroundColor
        Material.foreground: page.Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            // The drawer's button where the page has the shop's menu, and
            // the way back.
            ToolButton {
                objectName: "sellsMenu"
                Accessible.name: qsTr("Menu")
                visible: page.withDrawer
                icon.source: DrawnImages.icon("menu", titleBar.Material.foreground)
                onClicked: page.shopDrawer.open()
            }
            BackButton {
                objectName: "sellsBack"
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                objectName: "sellsTitle"
                text: listings.title
                font.pixelSize: 20
                font.bold: true
                elide: Text.ElideRight
            }
            // New products, of the page's shop when it has one.
            NewProductFromImageWidget {
                shop: page.hasShop ? page.shop : null
                color: Themes.primary
            }
            NewProductWidget {
                shop: page.hasShop ? page.shop : null
                color: Themes.primary
            }
            ToolButton {
                objectName: "sellsNewCollection"
                Accessible.name: qsTr("New collection")
                text: "+"
                font.pixelSize: 22
                ToolTip.visible: hovered
                ToolTip.text: qsTr("New collection")
                onClicked: {
                    if (!AuthController.isLogged)
                        Router.to("/onboarding")
                    else
                        Router.to("/collection?shopId=" + (listings.shopId > 0 ? listings.shopId : page.routeShopId))
                }
            }
            ToolButton {
                objectName: "sellsImport"
                visible: page.routeShopId !== ""
                text: "⇪"
                Accessible.name: qsTr("Import")
                font.pixelSize: 20
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Import")
                onClicked: Router.to("/businesses/" + page.routeShopId + "/import_products")
            }
        }
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: page.wideLayout ? desktopLayout : mobileLayout
    }
    LoadingWidget {
        objectName: "sellsLoading"
        anchors.centerIn: parent
        width: 30
        height: 30
        visible: listings.loading
    }

    // ---- Pieces shared by both layouts ---------------------------------------------------------

    Component {
        id: searchField
        TextField {
            objectName: "sellsSearch"
            placeholderText: qsTr("Search...")
            text: listings.term
            onTextEdited: listings.textEdited(text)
            onAccepted: listings.submit(text)
        }
    }
    Component {
        id: scanButton
        ToolButton {
            Accessible.name: qsTr("Scan")
            id: scan
            objectName: "sellsScan"
            contentItem: Icon {
                name: "qr"
                color: scan.Material.foreground
                size: 22
            }
            onClicked: scanner.active ? (scanner.item as ScannerPage).open() : scanner.active = true
        }
    }
    Component {
        id: typeSelector
        ComboBox {
            objectName: "sellsType"
            visible: page.fixedType === ""
            model: page.types
            textRole: "label"
            valueRole: "value"
            currentIndex: Math.max(0, page.types.findIndex(t => t.value === listings.type))
            onActivated: {
                listings.type = currentValue
                page.reload()
            }
        }
    }
    Component {
        id: orderSelector
        ComboBox {
            objectName: "sellsOrder"
            model: page.orders
            textRole: "label"
            valueRole: "value"
            currentIndex: Math.max(0, page.orders.findIndex(o => o.value === listings.order))
            onActivated: {
                listings.order = currentValue
                page.reload()
            }
        }
    }
    Component {
        id: priceRange
        RowLayout {
            spacing: 8
            TextField {
                objectName: "sellsMinPrice"
                Layout.fillWidth: true
                placeholderText: qsTr("Min Price")
                inputMethodHints: Qt.ImhDigitsOnly
                text: String(listings.minPrice)
                onTextEdited: listings.editMinPrice(text)
            }
            TextField {
                objectName: "sellsMaxPrice"
                Layout.fillWidth: true
                placeholderText: qsTr("Max Price")
                inputMethodHints: Qt.ImhDigitsOnly
                text: String(listings.maxPrice)
                onTextEdited: listings.editMaxPrice(text)
            }
        }
    }
    Component {
        id: categoriesTools
        CategoryStrip {
            categories: listings.categories
            loading: listings.loadingCategories
            revision: listings.revision
            chosen: category => listings.isSelected(category)
            onToggled: category => {
                listings.toggleCategory(category)
                chipReload.start(2000)
            }
            onFilterRequested: page.openCategoryDialog()
        }
    }
    // One strip of offers per current promotion of the shop; the strip
    // belongs to the promotions feature, which builds on this one.
    Component {
        id: promotionPreviews
        Column {
            objectName: "sellsPromotionPreviews"
            Repeater {
                model: listings.promotions
                PageSlot {
                    id: preview
                    required property promotion modelData
                    // As the page goes, the strip is let go of its column
                    // before it goes: then there is nothing to size it by.
                    width: parent ? parent.width : 0
                    height: preview.page ? preview.page.implicitHeight : 0
                    url: "qrc:/Quorvel/Promotions/widgets/PromotionSellsPreviewWidget.qml"
                    properties: ({ "promotion": preview.modelData, "type": listings.type })
                }
            }
        }
    }
    Component {
        id: paginationTools
        Flow {
            spacing: 8
            Label {
                textFormat: Text.PlainText
                objectName: "sellsCount"
                height: 40
                verticalAlignment: Text.AlignVCenter
                text: listings.filtered
                    ? Translator.fillText(qsTr("@count found"), { count: listings.rows.count })
                    : Translator.fillText(qsTr("Total: @count/@total"), { count: listings.rows.count, total: listings.meta.total })
            }
            DisplayStyleButtons {}
        }
    }
    Component {
        id: filterChips
        Flow {
            objectName: "sellsChips"
            visible: listings.revision >= 0 && listings.chipsShown()
            spacing: 6
            FilterChip {
                visible: listings.order !== ""
                objectName: "orderChip"
                text: qsTr("Order By") + ": " + page.orderLabel(listings.order)
                onRemoved: {
                    listings.order = ""
                    page.reload()
                }
            }
            FilterChip {
                visible: listings.type !== "" && page.fixedType === ""
                objectName: "typeChip"
                text: qsTr("Type") + ": " + (listings.type === "product" ? qsTr("Products") : qsTr("Collections"))
                onRemoved: {
                    listings.type = ""
                    page.reload()
                }
            }
            FilterChip {
                visible: listings.revision >= 0 && listings.priceChipShown()
                objectName: "priceChip"
                text: qsTr("Price") + ": " + listings.priceChipRange()
                onRemoved: listings.clearPrice()
            }
        }
    }
    Component {
        id: promotionHeader
        Column {
            objectName: "sellsPromotionHeader"
            spacing: 8
            ImageWidget {
                width: parent.width
                height: 180
                url: page.promotion.photoUrl
                // The promotion's picture only: nothing to open on a press.
                tappable: false
                borderRadius: 8
                errorWidget: Component { NotFoundWidget {} }
            }
            Label {
                textFormat: Text.PlainText
                width: parent.width
                text: page.promotion.name
                font.pixelSize: 20
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                textFormat: Text.PlainText
                width: parent.width
                text: page.promotion.description
                wrapMode: Text.Wrap
            }
            Pane {
                objectName: "sellsPromotionNotStarted"
                visible: page.notStarted
                width: parent.width
                background: Rectangle {
                    radius: 8
                    color: "#e3f2fd"
                }
                Column {
                    width: parent.width
                    spacing: 8
                    Label {
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: qsTr("This promotion hasn't started yet. Please check back in the duration below.")
                    }
                    Button {
                        objectName: "sellsPromotionReload"
                        text: qsTr("Reload")
                        onClicked: page.loadPromotionDate()
                    }
                }
            }
            CountdownWidget {
                objectName: "sellsPromotionCountdown"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: TileRules.promotionEnds(page.promotion)
                promotion: page.promotion
            }
            Button {
                objectName: "sellsPromotionShare"
                text: qsTr("Share")
                onClicked: promotionShare.show(PromotionController.shareLink(page.promotion, true),
                    PromotionController.shareText(page.promotion))
            }
        }
    }
    SharePopup {
        id: promotionShare
        objectName: "sellsPromotionSharePopup"
    }
    Component {
        id: dashboardCards
        Loader {
            objectName: "sellsDashboardCards"
            source: "qrc:/Quorvel/Stocks/widgets/ShopStockDashboardCards.qml"
        }
    }
    // The shop's popular offers, from the shops feature, which builds on
    // this one: named by its file.
    Component {
        id: popularBlock
        Loader {
            objectName: "sellsPopular"
            Component.onCompleted: setSource("qrc:/Quorvel/Shops/widgets/PopularSellsWidget.qml", {
                "shop": page.popularShop,
                "type": page.fixedType !== "" ? page.fixedType : listings.type,
                "grid": false
            })
        }
    }
    Component {
        id: categoryHeader
        Column {
            objectName: "sellsCategoryHeader"
            visible: listings.hasCategory
            spacing: 4
            ImageWidget {
                visible: listings.category.shownPhoto !== ""
                width: parent.width
                height: visible ? 160 : 0
                url: listings.category.shownPhoto
                zoomable: true
                errorWidget: Component { NotFoundWidget {} }
            }
            Label {
                textFormat: Text.PlainText
                text: listings.category.name !== "" ? listings.category.name : qsTr("Category")
                font.pixelSize: 24
                font.bold: true
            }
            Label {
                textFormat: Text.PlainText
                width: parent.width
                visible: text !== ""
                text: listings.category.shownDescription
                wrapMode: Text.Wrap
            }
        }
    }
    Component {
        id: notFound
        MakeAWishWidget {
            objectName: "sellsNotFound"
            visible: !listings.loading && listings.rows.count === 0 && listings.searchId !== 0
            search: listings.search
            onReload: page.reload()
        }
    }
    Component {
        id: listingView
        SellsListing {
            sells: listings.rows
            promotion: page.promotion
            showImages: DataController.showImages
            onEndReached: {
                if (!listings.loading)
                    listings.loadData(false)
            }
            onPulled: listings.refresh()
        }
    }

    // ---- Desktop: the filter panel beside the listings --------------------------------------

    Component {
        id: desktopLayout
        Item {
            id: desktopFrame
            // Sized by the frame's own numbers: as the loader lets the frame
            // go, the row's `parent` is no longer there to read.
            readonly property real rowY: height * 0.05
            readonly property real rowWidth: width - 32
            readonly property real rowHeight: height * 0.9
            RowLayout {
                x: 16
                y: desktopFrame.rowY
                width: desktopFrame.rowWidth
                height: desktopFrame.rowHeight
                spacing: 20
                Pane {
                    objectName: "sellsFilterPanel"
                    Layout.fillHeight: true
                    Layout.preferredWidth: 4
                    Layout.fillWidth: true
                    Material.elevation: 2
                    ColumnLayout {
                        anchors.fill: parent
                        RowLayout {
                            Layout.fillWidth: true
                            BoundLoader { Layout.fillWidth: true; sourceComponent: searchField }
                            BoundLoader { sourceComponent: scanButton }
                            Button {
                                objectName: "sellsSearchButton"
                                text: qsTr("Search")
                                onClicked: page.reload()
                            }
                        }
                        Flickable {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            clip: true
                            contentHeight: panelColumn.implicitHeight
                            ColumnLayout {
                                id: panelColumn
                                width: parent.width
                                spacing: 8
                                // Hidden, the header kept its height: a gap above the selectors.
                                BoundLoader { Layout.fillWidth: true; sourceComponent: categoryHeader; active: listings.hasCategory }
                                BoundLoader { Layout.fillWidth: true; sourceComponent: typeSelector; active: page.fixedType === "" }
                                BoundLoader { Layout.fillWidth: true; sourceComponent: orderSelector }
                                BoundLoader { Layout.fillWidth: true; sourceComponent: priceRange }
                                BoundLoader { Layout.fillWidth: true; sourceComponent: categoriesTools }
                                BoundLoader { Layout.fillWidth: true; sourceComponent: filterChips }
                            }
                        }
                    }
                }
                Pane {
                    objectName: "sellsListingPane"
                    Layout.fillHeight: true
                    Layout.preferredWidth: page.width >= 1200 ? 11 : 8
                    Layout.fillWidth: true
                    Material.elevation: 2
                    ColumnLayout {
                        anchors.fill: parent
                        BoundLoader { Layout.fillWidth: true; sourceComponent: promotionHeader; active: page.promotionHeaderShown }
                        BoundLoader { Layout.fillWidth: true; sourceComponent: dashboardCards; active: page.dashboardShown }
                        BoundLoader { Layout.fillWidth: true; sourceComponent: popularBlock; active: page.popularShown }
                        BoundLoader { Layout.fillWidth: true; sourceComponent: paginationTools }
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            BoundLoader { anchors.fill: parent; sourceComponent: listingView; active: !page.notStarted }
                            BoundLoader { anchors.centerIn: parent; sourceComponent: notFound; active: !page.notStarted }
                        }
                    }
                }
            }
        }
    }

    // ---- Phone and narrow windows: search bar, filter sheet, swipe view ----------------------

    Component {
        id: mobileLayout
        ColumnLayout {
            spacing: 0
            ToolBar {
                objectName: "sellsSearchBar"
                Layout.fillWidth: true
                height: 56
                // On the page's ground, as the title bar above it.
                Material.background: page.Material.backgroundColor
                Material.foreground: page.Material.primaryTextColor
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    ToolButton {
                        objectName: "sellsSearchBack"
                        visible: (page.promotionId > 0 && page.isMain) || (!page.isChild && SellController.swipeView && Router.depth > 1)
                        text: "←"
                        Accessible.name: qsTr("Back")
                        font.pixelSize: 20
                        onClicked: Shell.back()
                    }
                    BoundLoader { Layout.fillWidth: true; sourceComponent: searchField }
                    BoundLoader { sourceComponent: scanButton }
                    ToolButton {
                        objectName: "sellsFilterSheetButton"
                        text: "☷"
                        Accessible.name: qsTr("Filter")
                        font.pixelSize: 20
                        onClicked: filterSheet.open()
                    }
                }
            }
            BoundLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: page.widthClass === "phone" && SellController.swipeView ? swipeBody : scrollBody
            }
        }
    }
    Component {
        id: scrollBody
        ColumnLayout {
            spacing: 4
            BoundLoader { Layout.fillWidth: true; Layout.margins: 8; sourceComponent: promotionHeader; active: page.promotionHeaderShown }
            BoundLoader { Layout.fillWidth: true; Layout.margins: 8; sourceComponent: categoryHeader; active: listings.hasCategory }
            BoundLoader { Layout.fillWidth: true; Layout.leftMargin: 8; sourceComponent: filterChips }
            BoundLoader { Layout.fillWidth: true; sourceComponent: promotionPreviews; active: page.previewsShown }
            BoundLoader { Layout.fillWidth: true; Layout.margins: 8; sourceComponent: dashboardCards; active: page.dashboardShown && !page.isChild }
            BoundLoader { Layout.fillWidth: true; sourceComponent: popularBlock; active: page.popularShown }
            BoundLoader { Layout.fillWidth: true; sourceComponent: categoriesTools }
            BoundLoader { Layout.fillWidth: true; Layout.leftMargin: 8; sourceComponent: paginationTools }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                BoundLoader { anchors.fill: parent; sourceComponent: listingView; active: !page.notStarted }
                BoundLoader { anchors.centerIn: parent; sourceComponent: notFound; active: !page.notStarted }
            }
        }
    }
    Component {
        id: swipeBody
        SellsSwipeView {
            sells: listings.rows
            promotion: page.promotion
            loading: listings.loading
            showImages: DataController.showImages
            onMovementEnded: {
                if (atYEnd && !listings.loading)
                    listings.loadData(false)
            }
        }
    }

    Drawer {
        id: filterSheet
        objectName: "sellsFilterSheet"
        edge: Qt.BottomEdge
        width: page.width
        height: page.height * 0.9
        parent: page
        Flickable {
            anchors.fill: parent
            anchors.margins: 12
            clip: true
            contentHeight: sheetColumn.implicitHeight
            ColumnLayout {
                id: sheetColumn
                width: parent.width
                spacing: 8
                Label {
                    text: qsTr("Filter")
                    font.pixelSize: 20
                    font.bold: true
                }
                BoundLoader { Layout.fillWidth: true; sourceComponent: typeSelector; active: page.fixedType === "" && filterSheet.visible }
                BoundLoader { Layout.fillWidth: true; sourceComponent: orderSelector; active: filterSheet.visible }
                BoundLoader { Layout.fillWidth: true; sourceComponent: priceRange; active: filterSheet.visible }
                BoundLoader { Layout.fillWidth: true; sourceComponent: categoriesTools; active: filterSheet.visible }
                BoundLoader { Layout.fillWidth: true; sourceComponent: paginationTools; active: filterSheet.visible }
                Button {
                    objectName: "sellsShowResults"
                    Layout.fillWidth: true
                    text: qsTr("Show Results")
                    highlighted: true
                    onClicked: {
                        filterSheet.close()
                        page.reload()
                    }
                }
            }
        }
    }

    CategoryFilterDialog {
        id: categoryDialog
        items: listings.categories
        labelOf: category => category.name
        onApplied: chosen => listings.applyCategories(chosen)
    }

    // The code scanner: a scanned code becomes the term ("-1": cancelled).
    BoundLoader {
        id: scanner
        active: false
        sourceComponent: ScannerPage {
            objectName: "sellsScanner"
            title: qsTr("Scan")
            cancelText: qsTr("Cancel")
            lineColor: "#ff6666"
            showFlash: true
            qrOnly: true
            onFinished: code => listings.scanned(code)
        }
        onLoaded: (item as ScannerPage).open()
    }
}
