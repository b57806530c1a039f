pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Products
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records

// The full-screen card of one product in the pagers buyers swipe through:
// its photos and videos on black, with the title, prices, flash sale and
// promotion over them, the engagement tools at the right and the buying
// actions along the bottom. On desktop widths the photo pager shows twice,
// three fifths and two fifths of the width, both moved together.
Rectangle {
    id: tile
    objectName: "productFullTile"

    property product product
    property collection collection
    property bool hasCollection: false
    property shop shop
    property bool hasShop: false
    property wish wish
    property bool hasWish: false
    // Drawn in the bottom action row (a shop or user avatar block).
    property Component header: null
    property bool autoPlay: false
    property bool firstChild: false
    property bool lastChild: false

    // The photo shown by both pagers.
    property int photoIndex: 0

    // Pagers reuse their tiles: given another product, the tile starts
    // afresh, as one made for it would. What keeps a state of its own (the
    // photo shown, an unfolded title, the tools' toggles, the stock and
    // publishing controls) is made again while each photo pager's
    // `renewing` flips.
    readonly property double recordId: card.id
    onRecordIdChanged: {
        tile.photoIndex = 0
        if (tile.categoriesSheet)
            tile.categoriesSheet.close()
    }

    // The stock is editable only in the context of a shop the tile was given.
    // Field by field, each telling its own change: a tile reused for another
    // product redoes only what differs, and no read copies the record.
    readonly property ProductCardView card: ProductCardView {
        product: tile.product
        shop: tile.hasShop ? tile.shop : CollectionCards.noShop()
    }
    // The rest of what the tile decides from its product, each fact also
    // telling only its own change.
    readonly property ProductTileFacts facts: ProductTileFacts {
        product: tile.product
    }
    readonly property var pages: facts.pages
    readonly property bool owner: facts.owner
    readonly property bool ofShop: facts.ofShop
    readonly property bool wide: width >= 1200
    readonly property bool flashSale: facts.flashSale
    readonly property bool publishable: owner && card.saved
    readonly property bool cashOnDelivery: card.cod
    readonly property bool promotionEnds: facts.promotionEnds

    function view() {
        // The wish's page reads the wish and its product or collection as made current here.
        if (tile.hasWish) {
            ListingClicks.wishClick(tile.wish)
            return
        }
        ProductTiles.makeCurrent(tile, tile.product, tile.collection, tile.hasCollection)
        Router.to(ProductTiles.productRoute(tile.product, tile.collection, tile.hasCollection))
    }
    function openViewer(url: string) {
        const view = viewer.createObject(tile, { "url": url, "urls": ProductTiles.viewerUrls(tile.product) }) as Popup
        view.open()
    }

    color: "black"
    width: parent ? parent.width : 390
    implicitHeight: ListView.view ? ListView.view.height : 844
    Behavior on height { NumberAnimation { duration: 300 } }

    Repeater {
        model: tile.wide ? [0.6, 0.4] : [1]
        delegate: Item {
            id: container
            required property real modelData
            required property int index
            objectName: "productPager_" + index
            // Side by side, the second after the first's three fifths.
            x: index === 0 ? 0 : tile.width * 0.6
            width: tile.width * modelData
            height: tile.height
            // Side by side, each pager's parts stay in its half; alone,
            // the box is the tile's.
            clip: tile.wide

            // The parts made for the product that keep a state of their
            // own are made again for the next one while this flips: only
            // where one is made, as most tiles a person swipes past have
            // none, and each flip sets off every loader below twice.
            property bool renewing: false
            readonly property bool holdsState: titleWidget.item !== null || stock.item !== null
                || extras.item !== null || tools.made
            Connections {
                target: tile
                function onRecordIdChanged() {
                    if (!container.holdsState)
                        return
                    container.renewing = true
                    container.renewing = false
                }
            }

            // The photos; the placeholder without any, drawn once at
            // the box's size: smoothing a full-page picture in each
            // frame costs more than the rest of the frame. Only the one
            // shown is made: a tile reused for another product with
            // photos as well keeps its pager, handed the new photos.
            BoundLoader {
                anchors.fill: parent
                sourceComponent: tile.pages.length > 0 ? photoPager : placeholder
                Component {
                    id: placeholder
                    NotFoundWidget { backdrop: tile.color }
                }
                Component {
                    id: photoPager
                    ListView {
                        id: pager
                        objectName: "photoPager_" + container.index
                        // The photos beside the shown one are what would spill
                        // over the tile: the pager clips them, rather than the
                        // box, whose clip the renderer would apply to every part
                        // of the card in every frame.
                        clip: true
                        orientation: ListView.Horizontal
                        snapMode: ListView.SnapOneItem
                        highlightRangeMode: ListView.StrictlyEnforceRange
                        highlightMoveDuration: 300
                        boundsBehavior: Flickable.StopAtBounds
                        model: tile.pages
                        onCurrentIndexChanged: tile.photoIndex = currentIndex
                        Connections {
                            target: tile
                            function onPhotoIndexChanged() {
                                if (pager.currentIndex !== tile.photoIndex)
                                    pager.currentIndex = tile.photoIndex
                            }
                        }
                        delegate: Item {
                            id: photoPage
                            required property var modelData
                            width: pager.width
                            height: pager.height
                            readonly property string source: modelData.url !== "" ? modelData.url
                                                             : modelData.path !== "" ? "file:" + modelData.path : ""
                            // The photo covering the page under its shade, as
                            // one opaque picture composed off the view's thread
                            // and kept (by the provider, not the view's cache):
                            // scaled and shaded by the renderer, it cost each
                            // frame the most.
                            Image {
                                objectName: "tileBackdrop"
                                cache: false
                                anchors.fill: parent
                                source: photoPage.source !== "" && width > 0 && height > 0
                                        ? PageBackdrops.tile(photoPage.source) : ""
                                sourceSize.width: width
                                sourceSize.height: height
                                smooth: false
                            }
                            BoundLoader {
                                anchors.centerIn: parent
                                width: parent.width
                                height: parent.height * 0.6
                                active: photoPage.modelData.video
                                sourceComponent: Video {
                                    photo: photoPage.modelData.photo
                                    autoPlay: tile.autoPlay
                                }
                            }
                            Image {
                                objectName: "tilePhoto"
                                // Just under opaque, as the shared network
                                // picture: the renderer then draws the page's
                                // backdrop whole beneath it, where an opaque
                                // photo had it drawn through the rectangles
                                // around it, each a clipped pass over the page
                                // (half the listing card's rendering). At most
                                // a level off in a channel.
                                opacity: 0.999
                                anchors.centerIn: parent
                                width: parent.width
                                height: parent.height
                                visible: !photoPage.modelData.video
                                source: photoPage.modelData.video || width <= 0 ? "" : photoPage.source
                                // Read at the page's width, in its own
                                // proportions (a small photo enlarged, smoothly,
                                // once as it is read): most photos are then drawn
                                // as read; smoothed only where still scaled (a
                                // photo taller than the page).
                                sourceSize.width: width
                                smooth: paintedWidth !== implicitWidth || paintedHeight !== implicitHeight
                                fillMode: Image.PreserveAspectFit
                                asynchronous: true
                                Accessible.role: Accessible.Button
                                Accessible.name: qsTr("Show the picture")
                                TapHandler {
                                    enabled: photoPage.modelData.url !== ""
                                    onTapped: tile.openViewer(photoPage.modelData.url)
                                }
                            }
                        }
                    }
                }
            }

            // 1. The promotion's countdown. The loaders are hidden while
            // inactive: even an empty item is a node of the scene, which the
            // software renderer walks whenever the pager moves the tile.
            BoundLoader {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 4
                active: tile.promotionEnds
                visible: active
                sourceComponent: Rectangle {
                    color: "#E91E63"
                    radius: 8
                    implicitWidth: countdown.implicitWidth + 8
                    implicitHeight: countdown.implicitHeight
                    CountdownWidget {
                        id: countdown
                        anchors.centerIn: parent
                        promotion: ProductTiles.promotionOf(tile.product)
                    }
                }
            }

            // 2. The title, the stock and the categories: the box
            // painted with what is only read, and what takes taps in the
            // places it keeps.
            ProductTileFace {
                id: face
                objectName: "tileTitleBox"
                part: ProductTileFace.Box
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 60
                width: Math.min(parent.width - 72, parent.width * 0.8)
                height: implicitHeight
                title: tile.card.title
                trimLength: 120
                titleItemHeight: titleWidget.item ? (titleWidget.item as DescriptionWidget).implicitHeight : 0
                stockHeight: stock.item ? (stock.item as StockWidget).implicitHeight : 0
                categories: tile.card.categories
            }
            // A title with links or longer than the box folds it: the
            // description widget, which follows them.
            BoundLoader {
                id: titleWidget
                // At the title's place, 6 in from the box's sides: bound
                // to the box's width rather than to what the face lays
                // out from the widget's height.
                parent: face
                x: 6
                y: 6
                width: face.width - 12
                active: !face.titlePainted && !container.renewing
                visible: active
                sourceComponent: DescriptionWidget {
                    width: titleWidget.width
                    text: tile.card.title
                    maxLines: 3
                    trimLength: 120
                    color: "white"
                    font: Qt.font({ pixelSize: 14, weight: Font.Medium })
                }
            }
            // The stock is made only for the products that show it.
            BoundLoader {
                id: stock
                parent: face
                x: face.titleRect.x
                y: face.stockTop
                active: (tile.card.shopEditable || tile.card.stock >= 5) && !container.renewing
                visible: active
                sourceComponent: StockWidget {
                    objectName: "productTileStock"
                    canEdit: tile.card.shopEditable
                    level: tile.card.stock
                    stockableId: tile.card.id
                    shopId: tile.card.stockShopId
                    title: tile.card.title
                    photo: tile.card.thumbnail
                }
            }
            Item {
                objectName: "tileCategories"
                parent: face
                x: face.categoriesRect.x
                y: face.categoriesRect.y
                width: face.categoriesRect.width
                height: face.categoriesRect.height
                visible: tile.card.categories !== ""
                TapHandler { onTapped: tile.openCategories() }
            }

            // 3. One dot per photo.
            Row {
                objectName: "tileDots"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                // Below the countdown when there is one.
                anchors.topMargin: tile.promotionEnds ? 40 : 8
                spacing: 8
                visible: tile.pages.length > 1
                Repeater {
                    model: tile.pages.length > 1 ? tile.pages.length : 0
                    delegate: Rectangle {
                        required property int index
                        width: 12
                        height: 12
                        radius: 6
                        color: Qt.rgba(1, 1, 1, index === tile.photoIndex ? 0.9 : 0.4)
                        TapHandler { onTapped: tile.photoIndex = parent.index }
                    }
                }
            }

            // 4. The reduction and the price, painted; below them the
            // flash sale, publishing and cash on delivery.
            Column {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 12
                topPadding: 12
                spacing: 12
                ProductTileFace {
                    objectName: "tilePrices"
                    part: ProductTileFace.Prices
                    width: implicitWidth
                    height: implicitHeight
                    visible: tile.card.reduced || tile.card.priced
                    reduced: tile.card.reduced
                    reductionLabel: tile.card.reductionLabel
                    priced: tile.card.priced
                    price: tile.card.shownPrice
                    originalPrice: tile.card.shownOriginal
                    tagColor: Themes.primary
                }
                // The flash sale, the owner's publish control and the
                // cash-on-delivery badge are made only for the products
                // that show them, under one loader for the many that
                // show none.
                BoundLoader {
                    id: extras
                    active: (tile.flashSale || tile.publishable || tile.cashOnDelivery) && !container.renewing
                    visible: active
                    sourceComponent: Column {
                        spacing: 12
                        BoundLoader {
                            active: tile.flashSale
                            visible: active
                            sourceComponent: FlashSaleBox {
                                objectName: "tileFlashSale"
                                remaining: ProductTiles.flashLeft(tile.product)
                            }
                        }
                        BoundLoader {
                            active: tile.publishable
                            visible: active
                            sourceComponent: Rectangle {
                                width: 40
                                height: 40
                                radius: 5
                                color: Qt.rgba(0, 0, 0, 0.38)
                                PublishProductWidget {
                                    anchors.centerIn: parent
                                    status: tile.product.status
                                    product: tile.product
                                    mode: "icon"
                                }
                            }
                        }
                        BoundLoader {
                            active: tile.cashOnDelivery
                            visible: active
                            sourceComponent: CashOnDelivery {
                                objectName: "tileCashOnDelivery"
                                product: tile.product
                                fontSize: 14
                            }
                        }
                    }
                }
            }

            // 5. The engagement tools, shown or hidden by the person.
            EngagementTools {
                id: tools
                objectName: "tileTools"
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 70
                tools: container.renewing ? null : toolsComponent
            }

            // 6. The bottom action row: the hints and the caller's header
            // at the left; buy, chat and "View" at the right. Plain items,
            // the chat bubble and "View" taken by one mouse area (the buy
            // button and the header take their own).
            Item {
                id: actions
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.bottomMargin: 10
                height: Math.max(lead.implicitHeight, trail.implicitHeight)

                // Under the right-hand buttons, which it takes but for
                // the buy button's own; a handler that shared the tap
                // would let the photo below take it too.
                MouseArea {
                    id: trailTaps
                    anchors.fill: trail
                    Accessible.role: Accessible.Button
                    // The painted buttons it takes the taps of.
                    Accessible.name: (actionsFace.chatShown ? qsTr("Chat") + ", " : "") + actionsFace.viewLabel
                    onClicked: mouse => {
                        if (chat.visible && chat.contains(trailTaps.mapToItem(chat, mouse.x, mouse.y)))
                            ChatWidgetOpener.open(null, TileRules.productId(tile.product), "product")
                        else if (viewButton.contains(trailTaps.mapToItem(viewButton, mouse.x, mouse.y)))
                            tile.view()
                    }
                }
                Row {
                    id: lead
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    BoundLoader {
                        anchors.verticalCenter: parent.verticalCenter
                        active: tile.firstChild
                        visible: active
                        sourceComponent: SwipeHint { reversed: true; text: "»" }
                    }
                    BoundLoader {
                        anchors.verticalCenter: parent.verticalCenter
                        active: tile.header !== null
                        visible: active
                        sourceComponent: tile.header
                    }
                }
                Row {
                    id: trail
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    AddToCartButton {
                        id: buy
                        objectName: "tileBuy"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: tile.ofShop
                        type: "button"
                        // The sheet's product, shop and collection, handed
                        // at the press, before the sheet reads them: bound,
                        // each product a pager hands the tile was copied
                        // into the button, its shop taken out and compared.
                        onClicked: {
                            buy.product = tile.product
                            buy.shop = tile.facts.shop
                            buy.collection = tile.collection
                        }
                    }
                    // The chat bubble and the outlined "View" button,
                    // painted; the mouse area above takes their taps.
                    ProductTileFace {
                        id: actionsFace
                        part: ProductTileFace.Actions
                        anchors.verticalCenter: parent.verticalCenter
                        width: implicitWidth
                        height: implicitHeight
                        chatShown: tile.ofShop && !tile.owner
                        viewLabel: qsTr("View")
                        Item {
                            id: chat
                            objectName: "tileChat"
                            visible: actionsFace.chatShown
                            x: actionsFace.chatRect.x
                            y: actionsFace.chatRect.y
                            width: actionsFace.chatRect.width
                            height: actionsFace.chatRect.height
                        }
                        Item {
                            id: viewButton
                            objectName: "tileView"
                            x: actionsFace.viewRect.x
                            y: actionsFace.viewRect.y
                            width: actionsFace.viewRect.width
                            height: actionsFace.viewRect.height
                        }
                    }
                    BoundLoader {
                        anchors.verticalCenter: parent.verticalCenter
                        active: tile.lastChild
                        visible: active
                        sourceComponent: SwipeHint { reversed: false; text: "«" }
                    }
                }
            }
        }
    }
    // The categories' sheet and the share page are made at their first use
    // and kept: most tiles a person swipes past never open them, and a
    // component is no item for the pager to make with each tile.
    property Popup categoriesSheet: null
    property SharePopup sharePage: null

    function openCategories() {
        if (!tile.categoriesSheet)
            tile.categoriesSheet = categoriesSheetComponent.createObject(tile) as Popup
        tile.categoriesSheet.open()
    }
    Component {
        id: categoriesSheetComponent
        Popup {
            objectName: "tileCategoriesSheet"
            parent: Overlay.overlay
            modal: true
            width: parent ? parent.width : 390
            height: parent ? parent.height * 0.5 : 400
            y: parent ? parent.height - height : 0
            Label { textFormat: Text.PlainText; width: parent.width; text: tile.card.categories; wrapMode: Text.Wrap }
        }
    }

    // The engagement tools, one column of them.
    Component {
        id: toolsComponent
        Column {
            spacing: 4
            ViewsWidget { visible: tile.product.viewsCount > 0; count: tile.product.viewsCount }
            WishWidget { mode: "side_icon"; type: "product"; record: tile.product }
            SellWidget { visible: tile.product.id !== 0; mode: "icon"; product: tile.product }
            BoundLoader {
                active: tile.hasWish
                sourceComponent: WillWidget { mode: "side_icon"; wish: tile.wish }
            }
            Item {
                objectName: "tileShare"
                width: 40
                height: 40
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Share")
                Accessible.onPressAction: tile.share(false)
                Icon { anchors.centerIn: parent; name: "share"; color: "white" }
                TapHandler {
                    onTapped: tile.share(false)
                    onDoubleTapped: tile.share(true)
                }
            }
            ChatWidget { itemId: TileRules.productId(tile.product); itemType: "product" }
        }
    }
    Component {
        id: viewer
        PhotoViewerPopup {}
    }

    // The wish's link, asked of the wish controller, for a tile showing a
    // wish; else the product's, asked of the catalogue.
    function share(shortLink: bool) {
        if (!tile.sharePage)
            tile.sharePage = sharePageComponent.createObject(tile) as SharePopup
        if (tile.hasWish)
            tile.sharePage.shareWish(tile.wish)
        else
            tile.sharePage.shareProduct(tile.product, shortLink)
    }
    Component {
        id: sharePageComponent
        SharePopup {
            objectName: "tileSharePage"
        }
    }
}
