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
    // The parts the component bodies below reach through their host.
    readonly property Component categoriesToolsObject: categoriesTools
    readonly property Component categoryHeaderObject: categoryHeader
    readonly property Component dashboardCardsObject: dashboardCards
    readonly property Component filterChipsObject: filterChips
    readonly property Component listingViewObject: listingView
    readonly property SellsPageModel listingsObject: listings
    readonly property Component notFoundObject: notFound
    readonly property Component paginationToolsObject: paginationTools
    readonly property Component popularBlockObject: popularBlock
    readonly property Component promotionHeaderObject: promotionHeader
    readonly property Component scanButtonObject: scanButton
    readonly property Component searchFieldObject: searchField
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

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: searchField
        TextField {
            id: bodyRoot4
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsSearch"
            placeholderText: qsTr("Search...")
            text: bodyRoot4.host.listingsObject.term
            onTextEdited: bodyRoot4.host.listingsObject.textEdited(text)
            onAccepted: bodyRoot4.host.listingsObject.submit(text)
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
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
            onClicked: scanner.active ? (scanner.item as ScannerPage).open() : scanner.active = true // qmllint disable unqualified
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: typeSelector
        ComboBox {
            id: bodyRoot
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsType"
            visible: bodyRoot.host.fixedType === ""
            model: bodyRoot.host.types
            textRole: "label"
            valueRole: "value"
            currentIndex: Math.max(0, bodyRoot.host.types.findIndex(t => t.value === listings.type))
            onActivated: {
                bodyRoot.host.listingsObject.type = currentValue
                bodyRoot.host.reload()
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: orderSelector
        ComboBox {
            id: bodyRoot1
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsOrder"
            model: bodyRoot1.host.orders
            textRole: "label"
            valueRole: "value"
            currentIndex: Math.max(0, bodyRoot1.host.orders.findIndex(o => o.value === listings.order))
            onActivated: {
                bodyRoot1.host.listingsObject.order = currentValue
                bodyRoot1.host.reload()
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: priceRange
        RowLayout {
            id: bodyRoot5
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            spacing: 8
            TextField {
                objectName: "sellsMinPrice"
                Layout.fillWidth: true
                placeholderText: qsTr("Min Price")
                inputMethodHints: Qt.ImhDigitsOnly
                text: String(bodyRoot5.host.listingsObject.minPrice)
                onTextEdited: bodyRoot5.host.listingsObject.editMinPrice(text)
            }
            TextField {
                objectName: "sellsMaxPrice"
                Layout.fillWidth: true
                placeholderText: qsTr("Max Price")
                inputMethodHints: Qt.ImhDigitsOnly
                text: String(bodyRoot5.host.listingsObject.maxPrice)
                onTextEdited: bodyRoot5.host.listingsObject.editMaxPrice(text)
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: categoriesTools
        CategoryStrip {
            id: bodyRoot6
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            categories: bodyRoot6.host.listingsObject.categories
            loading: bodyRoot6.host.listingsObject.loadingCategories
            revision: bodyRoot6.host.listingsObject.revision
            chosen: category => listings.isSelected(category)
            onToggled: category => {
                listings.toggleCategory(category)
                chipReload.start(2000)
            }
            onFilterRequested: bodyRoot6.host.openCategoryDialog()
        }
    }
    // One strip of offers per current promotion of the shop; the strip
    // belongs to the promotions feature, which builds on this one.
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: promotionPreviews
        Column {
            id: bodyRoot7
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsPromotionPreviews"
            Repeater {
                model: bodyRoot7.host.listingsObject.promotions
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                PageSlot {
                    id: preview
                    required property promotion modelData
                    width: parent.width
                    height: preview.page ? preview.page.implicitHeight : 0
                    url: "qrc:/Quorvel/Promotions/widgets/PromotionSellsPreviewWidget.qml"
                    properties: ({ "promotion": preview.modelData, "type": bodyRoot7.host.listingsObject.type }) // qmllint disable unqualified
                }
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: paginationTools
        Flow {
            spacing: 8
            Label {
                objectName: "sellsCount"
                height: 40
                verticalAlignment: Text.AlignVCenter
                text: listings.filtered // qmllint disable unqualified
                    ? Translator.fillText(qsTr("@count found"), { count: listings.rows.count })
                    : Translator.fillText(qsTr("Total: @count/@total"), { count: listings.rows.count, total: listings.meta.total })
            }
            DisplayStyleButtons {}
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: filterChips
        Flow {
            id: bodyRoot8
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsChips"
            visible: bodyRoot8.host.listingsObject.revision >= 0 && bodyRoot8.host.listingsObject.chipsShown()
            spacing: 6
            FilterChip {
                visible: bodyRoot8.host.listingsObject.order !== ""
                objectName: "orderChip"
                text: qsTr("Order By") + ": " + bodyRoot8.host.orderLabel(bodyRoot8.host.listingsObject.order)
                onRemoved: {
                    bodyRoot8.host.listingsObject.order = ""
                    bodyRoot8.host.reload()
                }
            }
            FilterChip {
                visible: bodyRoot8.host.listingsObject.type !== "" && bodyRoot8.host.fixedType === ""
                objectName: "typeChip"
                text: qsTr("Type") + ": " + (bodyRoot8.host.listingsObject.type === "product" ? qsTr("Products") : qsTr("Collections"))
                onRemoved: {
                    bodyRoot8.host.listingsObject.type = ""
                    bodyRoot8.host.reload()
                }
            }
            FilterChip {
                visible: bodyRoot8.host.listingsObject.revision >= 0 && bodyRoot8.host.listingsObject.priceChipShown()
                objectName: "priceChip"
                text: qsTr("Price") + ": " + bodyRoot8.host.listingsObject.priceChipRange()
                onRemoved: bodyRoot8.host.listingsObject.clearPrice()
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: promotionHeader
        Column {
            id: bodyRoot2
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsPromotionHeader"
            spacing: 8
            ImageWidget {
                width: parent.width
                height: 180
                url: bodyRoot2.host.promotion.photoUrl
                // The promotion's picture only: nothing to open on a press.
                tappable: false
                borderRadius: 8
                errorWidget: Component { NotFoundWidget {} }
            }
            Label {
                width: parent.width
                text: bodyRoot2.host.promotion.name
                font.pixelSize: 20
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                width: parent.width
                text: bodyRoot2.host.promotion.description
                wrapMode: Text.Wrap
            }
            Pane {
                objectName: "sellsPromotionNotStarted"
                visible: bodyRoot2.host.notStarted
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
                        onClicked: bodyRoot2.host.loadPromotionDate()
                    }
                }
            }
            CountdownWidget {
                objectName: "sellsPromotionCountdown"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: TileRules.promotionEnds(bodyRoot2.host.promotion)
                promotion: bodyRoot2.host.promotion
            }
            Button {
                objectName: "sellsPromotionShare"
                text: qsTr("Share")
                onClicked: promotionShare.show(PromotionController.shareLink(page.promotion, true), // qmllint disable unqualified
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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: popularBlock
        Loader {
            objectName: "sellsPopular"
            Component.onCompleted: setSource("qrc:/Quorvel/Shops/widgets/PopularSellsWidget.qml", {
                "shop": page.popularShop, // qmllint disable unqualified
                "type": page.fixedType !== "" ? page.fixedType : listings.type,
                "grid": false
            })
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: categoryHeader
        Column {
            id: bodyRoot9
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsCategoryHeader"
            visible: bodyRoot9.host.listingsObject.hasCategory
            spacing: 4
            ImageWidget {
                visible: bodyRoot9.host.listingsObject.category.shownPhoto !== ""
                width: parent.width
                height: visible ? 160 : 0
                url: bodyRoot9.host.listingsObject.category.shownPhoto
                zoomable: true
                errorWidget: Component { NotFoundWidget {} }
            }
            Label {
                text: bodyRoot9.host.listingsObject.category.name !== "" ? bodyRoot9.host.listingsObject.category.name : qsTr("Category")
                font.pixelSize: 24
                font.bold: true
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: bodyRoot9.host.listingsObject.category.shownDescription
                wrapMode: Text.Wrap
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: notFound
        MakeAWishWidget {
            id: bodyRoot10
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            objectName: "sellsNotFound"
            visible: !bodyRoot10.host.listingsObject.loading && bodyRoot10.host.listingsObject.rows.count === 0 && bodyRoot10.host.listingsObject.searchId !== 0
            search: bodyRoot10.host.listingsObject.search
            onReload: bodyRoot10.host.reload()
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: listingView
        SellsListing {
            id: bodyRoot11
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            sells: bodyRoot11.host.listingsObject.rows
            promotion: bodyRoot11.host.promotion
            showImages: DataController.showImages
            onEndReached: {
                if (!bodyRoot11.host.listingsObject.loading)
                    bodyRoot11.host.listingsObject.loadData(false)
            }
            onPulled: bodyRoot11.host.listingsObject.refresh()
        }
    }

    // ---- Desktop: the filter panel beside the listings --------------------------------------

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: desktopLayout
        Item {
            id: desktopFrame
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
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
                            BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.searchFieldObject }
                            BoundLoader { sourceComponent: desktopFrame.host.scanButtonObject }
                            Button {
                                objectName: "sellsSearchButton"
                                text: qsTr("Search")
                                onClicked: desktopFrame.host.reload()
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
                                BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.categoryHeaderObject; active: desktopFrame.host.listingsObject.hasCategory }
                                BoundLoader { Layout.fillWidth: true; sourceComponent: typeSelector; active: page.fixedType === "" } // qmllint disable unqualified
                                BoundLoader { Layout.fillWidth: true; sourceComponent: orderSelector } // qmllint disable unqualified
                                BoundLoader { Layout.fillWidth: true; sourceComponent: priceRange } // qmllint disable unqualified
                                BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.categoriesToolsObject }
                                BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.filterChipsObject }
                            }
                        }
                    }
                }
                Pane {
                    objectName: "sellsListingPane"
                    Layout.fillHeight: true
                    Layout.preferredWidth: desktopFrame.host.width >= 1200 ? 11 : 8
                    Layout.fillWidth: true
                    Material.elevation: 2
                    ColumnLayout {
                        anchors.fill: parent
                        BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.promotionHeaderObject; active: desktopFrame.host.promotionHeaderShown }
                        BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.dashboardCardsObject; active: desktopFrame.host.dashboardShown }
                        BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.popularBlockObject; active: desktopFrame.host.popularShown }
                        BoundLoader { Layout.fillWidth: true; sourceComponent: desktopFrame.host.paginationToolsObject }
                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            BoundLoader { anchors.fill: parent; sourceComponent: desktopFrame.host.listingViewObject; active: !desktopFrame.host.notStarted }
                            BoundLoader { anchors.centerIn: parent; sourceComponent: desktopFrame.host.notFoundObject; active: !desktopFrame.host.notStarted }
                        }
                    }
                }
            }
        }
    }

    // ---- Phone and narrow windows: search bar, filter sheet, swipe view ----------------------

    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: mobileLayout
        ColumnLayout {
            id: bodyRoot3
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            spacing: 0
            ToolBar {
                objectName: "sellsSearchBar"
                Layout.fillWidth: true
                height: 56
                // On the page's ground, as the title bar above it.
                Material.background: bodyRoot3.host.Material.backgroundColor
                Material.foreground: bodyRoot3.host.Material.primaryTextColor
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 8
                    ToolButton {
                        objectName: "sellsSearchBack"
                        visible: (bodyRoot3.host.promotionId > 0 && bodyRoot3.host.isMain) || (!bodyRoot3.host.isChild && SellController.swipeView && Router.depth > 1)
                        text: "←"
                        Accessible.name: qsTr("Back")
                        font.pixelSize: 20
                        onClicked: Shell.back()
                    }
                    BoundLoader { Layout.fillWidth: true; sourceComponent: bodyRoot3.host.searchFieldObject }
                    BoundLoader { sourceComponent: bodyRoot3.host.scanButtonObject }
                    ToolButton {
                        objectName: "sellsFilterSheetButton"
                        text: "☷"
                        Accessible.name: qsTr("Filter")
                        font.pixelSize: 20
                        onClicked: filterSheet.open() // qmllint disable unqualified
                    }
                }
            }
            BoundLoader {
                Layout.fillWidth: true
                Layout.fillHeight: true
                sourceComponent: bodyRoot3.host.widthClass === "phone" && SellController.swipeView ? swipeBody : scrollBody // qmllint disable unqualified
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: scrollBody
        ColumnLayout {
            id: bodyRoot12
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            spacing: 4
            BoundLoader { Layout.fillWidth: true; Layout.margins: 8; sourceComponent: bodyRoot12.host.promotionHeaderObject; active: bodyRoot12.host.promotionHeaderShown }
            BoundLoader { Layout.fillWidth: true; Layout.margins: 8; sourceComponent: bodyRoot12.host.categoryHeaderObject; active: bodyRoot12.host.listingsObject.hasCategory }
            BoundLoader { Layout.fillWidth: true; Layout.leftMargin: 8; sourceComponent: bodyRoot12.host.filterChipsObject }
            BoundLoader { Layout.fillWidth: true; sourceComponent: promotionPreviews; active: page.previewsShown } // qmllint disable unqualified
            BoundLoader { Layout.fillWidth: true; Layout.margins: 8; sourceComponent: bodyRoot12.host.dashboardCardsObject; active: bodyRoot12.host.dashboardShown && !bodyRoot12.host.isChild }
            BoundLoader { Layout.fillWidth: true; sourceComponent: bodyRoot12.host.popularBlockObject; active: bodyRoot12.host.popularShown }
            BoundLoader { Layout.fillWidth: true; sourceComponent: bodyRoot12.host.categoriesToolsObject }
            BoundLoader { Layout.fillWidth: true; Layout.leftMargin: 8; sourceComponent: bodyRoot12.host.paginationToolsObject }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                BoundLoader { anchors.fill: parent; sourceComponent: bodyRoot12.host.listingViewObject; active: !bodyRoot12.host.notStarted }
                BoundLoader { anchors.centerIn: parent; sourceComponent: bodyRoot12.host.notFoundObject; active: !bodyRoot12.host.notStarted }
            }
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: swipeBody
        SellsSwipeView {
            id: bodyRoot13
            readonly property SellsPage host: page as SellsPage // qmllint disable unqualified
            sells: bodyRoot13.host.listingsObject.rows
            promotion: bodyRoot13.host.promotion
            loading: bodyRoot13.host.listingsObject.loading
            showImages: DataController.showImages
            onMovementEnded: {
                if (atYEnd && !bodyRoot13.host.listingsObject.loading)
                    bodyRoot13.host.listingsObject.loadData(false)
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
