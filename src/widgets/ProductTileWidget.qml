import QtQuick
import Quorvel

// The components of this file are made by loaders, which on this Qt cannot
// make components bound to the file; unbound, the linter cannot follow the
// file's ids into them.
// qmllint disable unqualified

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
// shows is worked out once (`card`). The card is made in one layout or the
// other, never both, and a part shown only for some products (countdown,
// offer, quantity) is made only for them: grids scroll through many small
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
    signal shareRequested()

    readonly property productCard card: TileRules.productCard(product, shop)
    readonly property bool showsPriceTag: !small && card.priced
    readonly property bool showsQuantity: small && showQuantity && hasCollection
    readonly property bool showsHeader: !small && header !== null

    function open() {
        ListingClicks.productClick(tile, tile.product, tile.collection)
    }

    implicitWidth: small ? 180 : 360
    implicitHeight: layout.implicitHeight
    radius: 1
    color: "white"

    Loader {
        id: layout
        width: tile.width
        sourceComponent: tile.small ? smallLayout : fullLayout
    }

    // The picture, as wide as the card and at least `imageHeight` high:
    // unsaved products show the picture file they were made with. A tap
    // opens the product; what a layout puts inside is drawn over the picture.
    component Picture: Item {
        id: picture
        objectName: "productPicture"
        property productCard card
        property real imageHeight: 100
        signal tapped()

        Image {
            anchors.fill: parent
            visible: !picture.card.saved && picture.card.localPicture !== ""
            source: visible ? "file:" + picture.card.localPicture : ""
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        ImageWidget {
            visible: picture.card.saved
            width: parent.width
            height: picture.imageHeight
            url: picture.card.thumbnail
            fit: Image.PreserveAspectFit
            borderRadius: 5
            zoomable: false
            onTapped: picture.tapped()
            errorWidget: Component {
                NotFoundWidget {}
            }
        }
        MouseArea {
            objectName: "productPictureArea"
            anchors.fill: parent
            onClicked: picture.tapped()
        }
    }

    component Title: Text {
        objectName: "productTitle"
        font.pixelSize: 14
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }

    // The promotion's countdown, a pink box with white figures; a tap opens the promotion.
    component Countdown: Loader {
        id: countdownSlot
        objectName: "productCountdown"
        property productCard card
        property CountdownClock clock: null
        active: card.countdown
        visible: active
        sourceComponent: CountdownWidget {
            promotion: countdownSlot.card.promotion
            clock: countdownSlot.clock
            decoration: CountdownDecoration {
                color: "#E91E63"
                radius: 8
                textColor: "white"
                padding: 4
            }
        }
    }

    // The offer toggle of the wish the product answers, as a line of text.
    component WillText: Loader {
        id: willSlot
        property bool shown: false
        property wish wish
        property bool small: false
        active: shown
        sourceComponent: WillWidget {
            mode: "text"
            wish: willSlot.wish
            small: willSlot.small
        }
    }

    Component {
        id: smallLayout
        Column {
            Picture {
                width: parent.width
                height: Math.max(tile.imageHeight, reduction.implicitHeight)
                card: tile.card
                imageHeight: tile.imageHeight
                onTapped: tile.open()

                Loader {
                    id: reduction
                    active: tile.card.reduced
                    sourceComponent: LabelBadge {
                        objectName: "reductionLabel"
                        text: tile.card.reductionLabel
                    }
                }
                Loader {
                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    active: tile.showsQuantity
                    sourceComponent: QuantityWidget {
                        product: tile.product
                        collection: tile.collection
                        onChanged: updated => tile.quantityChanged(updated)
                    }
                }
            }
            // The texts lie on their tap area: what they hold that takes
            // taps (buy, wish, chat) takes them first.
            MouseArea {
                objectName: "productTextArea"
                width: parent.width
                height: smallTexts.implicitHeight
                onClicked: tile.open()

                Column {
                    id: smallTexts
                    width: parent.width
                    padding: 4
                    spacing: 2

                    Row {
                        spacing: 4
                        Text {
                            objectName: "smallPrice"
                            text: tile.card.priceText
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "smallOriginalPrice"
                            visible: tile.card.reduced
                            text: visible ? tile.card.originalText : ""
                            font.pixelSize: 12
                            font.weight: Font.Light
                            font.strikeout: true
                            color: "red"
                        }
                    }
                    Title {
                        width: smallTexts.width - 8
                        text: tile.card.title
                    }
                    Countdown {
                        card: tile.card
                        clock: tile.clock
                    }
                    Item {
                        width: smallTexts.width - 8
                        height: Math.max(stock.implicitHeight, variants.implicitHeight)
                        StockWidget {
                            id: stock
                            canEdit: tile.card.shopEditable
                            level: tile.card.stock
                        }
                        Loader {
                            id: variants
                            anchors.right: parent.right
                            active: tile.card.variantsShown
                            sourceComponent: Text {
                                objectName: "variantsCount"
                                text: qsTr("@count variants").replace("@count", tile.card.variants)
                                font.pixelSize: 12
                                font.weight: Font.Light
                            }
                        }
                    }
                    WillText {
                        shown: tile.hasWish
                        wish: tile.wish
                        small: true
                    }
                    Item {
                        objectName: "buyRow"
                        width: smallTexts.width - 8
                        height: Math.max(smallBuy.height, smallActions.height)
                        AddToCartButton {
                            id: smallBuy
                            objectName: "productBuy"
                            visible: tile.card.buys
                            shop: tile.hasShop ? tile.shop : TileRules.productShop(tile.product)
                            product: tile.product
                            collection: tile.collection
                            type: "icon"
                        }
                        Row {
                            id: smallActions
                            anchors.right: parent.right
                            WishWidget {
                                mode: "icon"
                            }
                            ChatWidget {
                                small: true
                                itemId: tile.card.id
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: fullLayout
        Column {
            Loader {
                objectName: "productHeader"
                width: parent.width
                active: tile.showsHeader
                visible: active
                sourceComponent: tile.header
            }
            Picture {
                width: parent.width
                height: Math.max(tile.imageHeight, badges.implicitHeight, actions.implicitHeight)
                card: tile.card
                imageHeight: tile.imageHeight
                onTapped: tile.open()

                Column {
                    id: badges
                    width: 180
                    LabelBadge {
                        objectName: "reductionLabel"
                        visible: tile.card.reduced
                        text: tile.card.reductionLabel
                    }
                    Item {
                        visible: tile.card.reduced
                        width: 1
                        height: 12
                    }
                    PriceTag {
                        visible: tile.showsPriceTag
                        price: tile.card.shownPrice
                        originalPrice: tile.card.shownOriginal
                        fontSize: 16
                    }
                    Item {
                        visible: tile.showsPriceTag
                        width: 1
                        height: 12
                    }
                    Rectangle {
                        visible: tile.card.editable
                        width: 40
                        height: 40
                        color: Qt.rgba(0, 0, 0, 0.4)
                        PublishProductWidget {
                            anchors.centerIn: parent
                            status: tile.card.status
                        }
                    }
                    Item {
                        width: 1
                        height: 12
                    }
                    Rectangle {
                        objectName: "videoMark"
                        visible: tile.card.video
                        width: 40
                        height: 40
                        color: Qt.rgba(0, 0, 0, 0.4)
                        Text {
                            anchors.centerIn: parent
                            text: "\u25B6"
                            color: "white"
                            font.pixelSize: 18
                        }
                    }
                }
                Column {
                    id: actions
                    anchors.right: parent.right
                    SellWidget {
                        visible: tile.card.id !== 0
                    }
                    WishWidget {
                        mode: "side_icon"
                        count: tile.card.wishes
                    }
                    WillWidget {
                        visible: tile.hasWish
                        mode: "side_icon"
                        wish: tile.wish
                    }
                    ChatWidget {
                        itemId: tile.card.id
                        itemType: "product"
                    }
                    Rectangle {
                        objectName: "shareButton"
                        width: 40
                        height: 40
                        color: "transparent"
                        Icon {
                            anchors.centerIn: parent
                            name: "forward"
                            size: 20
                            color: "white"
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: tile.shareRequested()
                        }
                    }
                }
            }
            // The texts lie on their tap area: what they hold that takes
            // taps (buy, wish, chat) takes them first.
            MouseArea {
                objectName: "productTextArea"
                width: parent.width
                height: fullTexts.implicitHeight
                onClicked: tile.open()

                Column {
                    id: fullTexts
                    width: parent.width
                    padding: 4
                    spacing: 2

                    Title {
                        width: fullTexts.width - 8
                        text: tile.card.title
                    }
                    Countdown {
                        card: tile.card
                        clock: tile.clock
                    }
                    Column {
                        width: fullTexts.width - 8
                        spacing: 2
                        Text {
                            objectName: "productDescription"
                            visible: tile.showDescription && tile.card.description !== ""
                            width: parent.width
                            text: tile.card.description
                            font.pixelSize: 14
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                        }
                        Text {
                            objectName: "productCategories"
                            visible: text !== ""
                            width: parent.width
                            text: tile.card.categories
                            font.pixelSize: 14
                            font.weight: Font.Light
                            elide: Text.ElideRight
                        }
                        Text {
                            visible: tile.card.orders > 0 || Helpers.can("view", "Order")
                            text: qsTr("@count orders").replace("@count", tile.card.orders)
                            font.pixelSize: 12
                            font.weight: Font.Light
                        }
                        Text {
                            objectName: "cashOnDelivery"
                            visible: tile.card.cod
                            text: qsTr("Cash on delivery")
                            color: "green"
                            font.pixelSize: 12
                        }
                    }
                    WillText {
                        shown: tile.hasWish
                        wish: tile.wish
                    }
                    Item {
                        objectName: "buyRow"
                        width: fullTexts.width - 8
                        height: fullBuy.height
                        AddToCartButton {
                            id: fullBuy
                            objectName: "productBuy"
                            visible: tile.card.buys
                            shop: tile.hasShop ? tile.shop : TileRules.productShop(tile.product)
                            product: tile.product
                            collection: tile.collection
                            type: "button"
                        }
                    }
                }
            }
        }
    }
}
