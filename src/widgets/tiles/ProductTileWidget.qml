import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The card of one product. Small: a grid cell with the price under the
// picture, a compact buy row and the stock. Full: a list item with an
// optional header, the price tag and owner controls over the picture, the
// action column at its right edge, and the description and categories
// under the title. Both: the promotion's countdown under the title when the
// promotion has an end date. A tap on the picture or the text opens the
// product.
//
// Prices show rounded up to the next 100 in the product's currency, else
// the shop's; the tile writes nothing into the record it shows. What it
// shows is worked out once per product (`card`), into plain properties that
// tell only the changes a new product brings. The card is made in one layout or the
// other, never both, and a part shown only for some products (countdown,
// offer, quantity, review summary) is made only for them: grids scroll through many small
// cards, each made as it comes into view.
Rectangle {
    id: tile
    objectName: "productTile"

    property product product
    property collection collection
    property bool hasCollection: false
    // Drawn above the card in the full layout only.
    property Component header: null
    property real imageHeight: 100
    property shop shop
    property bool hasShop: false
    property bool showDescription: false
    // Accepted and kept; nothing drawn depends on it.
    property bool showImages: true
    property bool showQuantity: false
    property bool small: false
    property wish wish
    property bool hasWish: false
    // The countdown's clock; null: the system's.
    property CountdownClock clock: null

    signal quantityChanged(collection updated)
    // The share button of a card that shows a wish: the wish is shared by
    // whoever shows the card.
    signal shareRequested()

    readonly property ProductCardView card: ProductCardView {
        product: tile.product
        shop: tile.shop
    }
    readonly property bool showsPriceTag: !small && card.priced
    readonly property bool showsQuantity: small && showQuantity && hasCollection
    readonly property bool showsHeader: !small && header !== null
    readonly property bool rated: card.rated

    // What a buy button adds to the cart, given to it as it is pressed
    // rather than bound: a cell that a grid reuses copies no records into it.
    function fillBuy(button: AddToCartButton) {
        button.shop = tile.hasShop ? tile.shop : TileRules.productShop(tile.product)
        button.product = tile.product
        button.collection = tile.collection
    }

    function open() {
        ListingClicks.productClick(tile, tile.product, tile.collection)
    }
    // The variants page of the product, made its current one: what the page
    // saves or deletes changes it and its listing.
    function openVariants() {
        ProductController.product = tile.product
        const made = Qt.createComponent("ProductVariantsPopup.qml")
        const view = made.createObject(tile.Window.window ? tile.Window.window.contentItem : tile) as ProductVariantsPopup
        view.open()
    }

    implicitWidth: small ? 180 : 360
    implicitHeight: layout.implicitHeight
    radius: 1
    color: "white"

    // One layout's file, loaded with the card; the other is never made.
    Loader {
        id: layout
        width: tile.width
    }
    function loadLayout() {
        layout.setSource(tile.small ? "ProductTileSmall.qml" : "ProductTileFull.qml", { "tile": tile, "card": tile.card })
    }
    Component.onCompleted: loadLayout()
    // The flag is a construction parameter: set before the card completes,
    // it is loaded once, by the above.
    onSmallChanged: {
        if (layout.status !== Loader.Null)
            loadLayout()
    }
}
