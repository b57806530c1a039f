pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Products
import Quorvel.Tiles
import Quorvel.Widgets
import Quorvel.Records

// The full-screen, swipeable card of a collection: a first page with its
// photos, price, promotion and actions, then one product tile per plain
// product (or, through a wish, per wish). On desktop widths the pager shows
// twice, three fifths and two fifths of the width, both moved together.
Rectangle {
    id: tile
    objectName: "collectionTile"

    property collection collection
    property shop shop
    property bool hasShop: false
    property wish wish
    property bool hasWish: false
    // A header placed first in the bottom action row.
    property Component avatar: null

    // The page shown by both pagers, and the collection photo shown.
    property int pageIndex: 0
    property int photoIndex: 0

    readonly property collectionCard card: CollectionCards.card(collection, hasShop ? shop : CollectionCards.noShop(), hasWish)
    readonly property var photoPages: ProductTiles.collectionPhotoPages(collection)
    readonly property var productPages: ProductTiles.collectionPages(collection, hasWish)
    readonly property bool saved: TileRules.collectionId(collection) > 0
    readonly property bool editable: collection.canEdit()
    readonly property bool ofShop: ProductTiles.collectionShopId(collection) > 0
    readonly property bool wide: width >= 1200

    function view() {
        // The wish's page reads the wish and its product or collection as made current here.
        if (tile.hasWish) {
            ListingClicks.wishClick(tile.wish)
            return
        }
        Router.to(ProductTiles.collectionRoute(tile.collection))
    }
    function openViewer(url: string) {
        const popup = viewer.createObject(tile, { "url": url, "urls": ProductTiles.collectionViewerUrls(tile.collection) }) as Popup
        popup.open()
    }

    color: "black"
    width: parent ? parent.width : 390
    implicitHeight: ListView.view ? ListView.view.height : 844
    Behavior on height { NumberAnimation { duration: 300 } }

    Row {
        anchors.fill: parent
        Repeater {
            model: tile.wide ? [0.6, 0.4] : [1]
            delegate: ListView {
                id: pager
                required property real modelData
                required property int index
                objectName: "collectionPager_" + index
                width: tile.width * modelData
                height: tile.height
                clip: true
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                highlightMoveDuration: 300
                boundsBehavior: Flickable.StopAtBounds
                model: 1 + tile.productPages.length
                onCurrentIndexChanged: tile.pageIndex = currentIndex
                Connections {
                    target: tile
                    function onPageIndexChanged() {
                        if (pager.currentIndex !== tile.pageIndex)
                            pager.currentIndex = tile.pageIndex
                    }
                }
                delegate: BoundLoader {
                    id: slot
                    required property int index
                    width: pager.width
                    height: pager.height
                    sourceComponent: slot.index === 0 ? collectionPage : productPage
                    Component {
                        id: productPage
                        ProductTile {
                            id: bodyRoot
                            readonly property var entry: tile.productPages[slot.index - 1]
                            product: entry.product
                            collection: tile.collection
                            hasCollection: true
                            shop: tile.shop
                            hasShop: tile.hasShop
                            wish: entry.wish
                            hasWish: entry.hasWish
                            firstChild: entry.firstChild
                            lastChild: entry.lastChild
                            header: entry.hasUser ? userHead : null
                            Component {
                                id: userHead
                                UserHead { user: bodyRoot.entry.user }
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: collectionPage
        Item {
            id: first
            objectName: "collectionFirstPage"

            Image {
                anchors.fill: parent
                visible: tile.photoPages.length === 0
                source: DrawnImages.asset
                fillMode: Image.PreserveAspectCrop
            }
            // 1. The photos, not playing by themselves, not wrapping round.
            ListView {
                id: carousel
                objectName: "collectionCarousel"
                anchors.fill: parent
                orientation: ListView.Horizontal
                snapMode: ListView.SnapOneItem
                highlightRangeMode: ListView.StrictlyEnforceRange
                boundsBehavior: Flickable.StopAtBounds
                interactive: false
                currentIndex: tile.photoIndex
                model: tile.photoPages
                delegate: Item {
                    id: photoPage
                    required property var modelData
                    width: carousel.width
                    height: carousel.height
                    readonly property string local: modelData.path !== "" ? "file:" + modelData.path : ""
                    ImageWidgetNoEvent {
                        anchors.fill: parent
                        visible: photoPage.modelData.url !== ""
                        url: photoPage.modelData.url
                        borderRadius: 5
                    }
                    Image {
                        anchors.fill: parent
                        visible: photoPage.modelData.url === ""
                        source: photoPage.modelData.url === "" ? photoPage.local : ""
                        fillMode: Image.PreserveAspectCrop
                    }
                    TileShade { anchors.fill: parent }
                    BoundLoader {
                        anchors.centerIn: parent
                        width: parent.width
                        height: parent.height * 0.6
                        active: photoPage.modelData.video
                        sourceComponent: Video { photo: photoPage.modelData.photo }
                    }
                    ImageWidget {
                        anchors.centerIn: parent
                        width: parent.width
                        height: parent.height * 0.6
                        visible: !photoPage.modelData.video && photoPage.modelData.url !== ""
                        url: photoPage.modelData.video ? "" : photoPage.modelData.url
                        fit: Image.PreserveAspectFit
                        borderRadius: 0
                        name: qsTr("Show the picture")
                        onTapped: url => tile.openViewer(url)
                    }
                    Image {
                        anchors.centerIn: parent
                        width: parent.width
                        visible: !photoPage.modelData.video && photoPage.modelData.url === ""
                        source: visible ? photoPage.local : ""
                        fillMode: Image.PreserveAspectFit
                    }
                }
            }

            // 2. The promotion's countdown.
            BoundLoader {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 4
                active: ProductTiles.collectionHasPromotionEnd(tile.collection)
                sourceComponent: Rectangle {
                    color: "#FF4081"
                    radius: 8
                    implicitWidth: countdown.implicitWidth + 8
                    implicitHeight: countdown.implicitHeight
                    CountdownWidget {
                        id: countdown
                        anchors.centerIn: parent
                        promotion: ProductTiles.collectionPromotion(tile.collection)
                    }
                }
            }

            // 3. The title, the stock, the description and the categories.
            Rectangle {
                objectName: "collectionInfo"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 60
                width: Math.min(parent.width - 72, parent.width * 0.8)
                height: info.implicitHeight + 12
                color: Qt.rgba(0, 0, 0, 0.38)
                radius: 5
                Column {
                    id: info
                    x: 6
                    y: 6
                    width: parent.width - 12
                    spacing: 4
                    DescriptionWidget {
                        width: parent.width
                        text: tile.collection.title
                        maxLines: 3
                        trimLength: 120
                        color: "white"
                        font: Qt.font({ pixelSize: 14, weight: Font.Medium })
                    }
                    StockWidget {
                        objectName: "collectionStock"
                        visible: tile.saved
                        canEdit: tile.card.shopEditable
                        level: tile.card.stock
                        stockableType: "collection"
                        stockableId: tile.card.id
                        shopId: tile.card.stockShopId
                    }
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        visible: tile.collection.description !== ""
                        text: tile.collection.description
                        color: "white"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        TapHandler { onTapped: { textSheet.text = tile.collection.description; textSheet.open() } }
                    }
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        visible: text !== ""
                        text: tile.card.categories
                        color: "white"
                        font.pixelSize: 12
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        TapHandler { onTapped: { textSheet.text = tile.card.categories; textSheet.open() } }
                    }
                }
            }

            // 4. One dot per photo.
            Row {
                objectName: "collectionDots"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                // Below the countdown when there is one.
                anchors.topMargin: ProductTiles.collectionHasPromotionEnd(tile.collection) ? 40 : 8
                spacing: 8
                visible: tile.photoPages.length > 1
                Repeater {
                    model: tile.photoPages.length > 1 ? tile.photoPages.length : 0
                    delegate: Rectangle {
                        id: delegateRoot
                        required property int index
                        width: 12
                        height: 12
                        radius: 6
                        color: Qt.rgba(1, 1, 1, index === tile.photoIndex ? 0.9 : 0.4)
                        TapHandler { onTapped: tile.photoIndex = parent.index }
                    }
                }
            }

            // 5. The reduction, the price, the flash sale and publishing.
            Column {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 12
                topPadding: 12
                spacing: 12
                LabelBadge {
                    objectName: "collectionReduction"
                    visible: tile.card.reduced
                    text: tile.card.reductionLabel
                }
                PriceTag {
                    objectName: "collectionPrice"
                    visible: tile.collection.price > 0
                    price: tile.card.shownPrice
                    originalPrice: tile.card.shownOriginal
                    fontSize: 16
                }
                FlashSaleBox {
                    objectName: "collectionFlashSale"
                    visible: ProductTiles.collectionFlashSale(tile.collection)
                    remaining: ProductTiles.collectionFlashLeft(tile.collection)
                }
                PublishWidget {
                    objectName: "collectionPublish"
                    visible: tile.editable && tile.saved
                    collection: tile.collection
                    mode: "icon"
                }
            }

            // 6. The engagement tools.
            EngagementTools {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 70
                tools: Component {
                    Column {
                        spacing: 4
                        ViewsWidget { visible: tile.collection.viewsCount > 0; count: tile.collection.viewsCount }
                        SellWidget { objectName: "collectionSell"; visible: tile.saved; mode: "icon"; collection: tile.collection }
                        WishWidget { mode: "side_icon"; type: "collection"; record: tile.collection }
                        BoundLoader {
                            active: tile.hasWish
                            sourceComponent: WillWidget { mode: "side_icon"; wish: tile.wish }
                        }
                        ChatWidget { objectName: "collectionChatIcon"; visible: tile.saved; itemId: TileRules.collectionId(tile.collection); itemType: "collection" }
                    }
                }
            }

            // 7. The bottom action row.
            RowLayout {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.bottomMargin: 10
                BoundLoader {
                    active: tile.avatar !== null
                    visible: active
                    sourceComponent: tile.avatar
                }
                Item { Layout.fillWidth: true }
                AddToCartButton {
                    objectName: "collectionBuy"
                    visible: tile.ofShop
                    shop: TileRules.collectionShop(tile.collection)
                    collection: tile.collection
                    type: "button"
                }
                ChatWidget {
                    objectName: "collectionChat"
                    visible: tile.saved && !tile.editable && tile.ofShop
                    itemId: TileRules.collectionId(tile.collection)
                    itemType: "collection"
                }
                Button {
                    objectName: "collectionView"
                    text: qsTr("View")
                    flat: true
                    contentItem: Label { text: qsTr("View"); color: "white"; horizontalAlignment: Text.AlignHCenter }
                    background: Rectangle { color: "transparent"; border.color: "white"; radius: 4 }
                    onClicked: tile.view()
                }
                SwipeHint {
                    objectName: "collectionSwipeHint"
                    visible: ProductTiles.plainProductCount(tile.collection) > 0
                    text: "«"
                }
            }
        }
    }

    Popup {
        id: textSheet
        property string text: ""
        parent: Overlay.overlay
        modal: true
        width: parent ? parent.width : 390
        height: parent ? parent.height * 0.5 : 400
        y: parent ? parent.height - height : 0
        Label { textFormat: Text.PlainText; width: parent.width; text: textSheet.text; wrapMode: Text.Wrap }
    }

    Component {
        id: viewer
        PhotoViewerPopup {}
    }
}
