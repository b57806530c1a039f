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
// under the title. A tap on the picture or the text opens the product.
//
// Prices show rounded up to the next 100 in the product's currency, else
// the shop's; the tile writes nothing into the record it shows. What it
// shows is worked out once (`card`); the parts of the full layout are made
// only for it.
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
    implicitHeight: body.implicitHeight
    radius: 1
    color: "white"

    Column {
        id: body
        width: tile.width

        Loader {
            objectName: "productHeader"
            width: parent.width
            active: tile.showsHeader
            visible: active
            sourceComponent: tile.header
        }

        Item {
            id: pictureArea
            objectName: "productPicture"
            width: parent.width
            height: Math.max(tile.imageHeight, badges.implicitHeight, fullActions.implicitHeight)

            // Unsaved products show the picture file they were made with.
            Loader {
                anchors.fill: parent
                active: !tile.card.saved && tile.card.localPicture !== ""
                sourceComponent: Image {
                    source: "file:" + tile.card.localPicture
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: true
                }
            }
            ImageWidget {
                visible: tile.card.saved
                width: parent.width
                height: tile.imageHeight
                url: tile.card.thumbnail
                fit: Image.PreserveAspectFit
                borderRadius: 5
                zoomable: false
                onTapped: tile.open()
                errorWidget: Component {
                    NotFoundWidget {}
                }
            }
            MouseArea {
                objectName: "productPictureArea"
                anchors.fill: parent
                onClicked: tile.open()
            }

            Column {
                id: badges
                width: 180
                LabelBadge {
                    objectName: "reductionLabel"
                    visible: tile.card.reduced
                    text: tile.card.reductionLabel
                }
                Loader {
                    active: !tile.small
                    sourceComponent: fullBadges
                }
            }
            Loader {
                id: fullActions
                anchors.right: parent.right
                active: !tile.small
                sourceComponent: actionColumn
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

        Item {
            width: parent.width
            height: texts.implicitHeight

            MouseArea {
                objectName: "productTextArea"
                anchors.fill: parent
                onClicked: tile.open()
            }
            Column {
                id: texts
                width: parent.width
                padding: 4
                spacing: 2

                Loader {
                    active: tile.small
                    sourceComponent: smallPrices
                }
                Text {
                    objectName: "productTitle"
                    width: texts.width - 8
                    text: tile.card.title
                    font.pixelSize: 14
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                Loader {
                    width: texts.width - 8
                    active: tile.small
                    sourceComponent: stockRow
                }
                Loader {
                    width: texts.width - 8
                    active: !tile.small
                    sourceComponent: fullTexts
                }
                Loader {
                    active: tile.hasWish
                    sourceComponent: WillWidget {
                        mode: "text"
                        wish: tile.wish
                        small: tile.small
                    }
                }
                Item {
                    objectName: "buyRow"
                    width: texts.width - 8
                    height: Math.max(buyButton.height, smallActions.height)
                    AddToCartButton {
                        id: buyButton
                        objectName: "productBuy"
                        visible: tile.card.buys
                        shop: tile.hasShop ? tile.shop : TileRules.productShop(tile.product)
                        product: tile.product
                        collection: tile.collection
                        type: tile.small ? "icon" : "button"
                    }
                    Row {
                        id: smallActions
                        visible: tile.small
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

    Component {
        id: smallPrices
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
                text: tile.card.originalText
                font.pixelSize: 12
                font.weight: Font.Light
                font.strikeout: true
                color: "red"
            }
        }
    }
    Component {
        id: stockRow
        Item {
            height: Math.max(stock.implicitHeight, variants.implicitHeight)
            StockWidget {
                id: stock
                canEdit: tile.card.shopEditable
                level: tile.card.stock
            }
            Text {
                id: variants
                objectName: "variantsCount"
                visible: tile.card.variantsShown
                anchors.right: parent.right
                text: qsTr("@count variants").replace("@count", tile.card.variants)
                font.pixelSize: 12
                font.weight: Font.Light
            }
        }
    }
    Component {
        id: fullBadges
        Column {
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
    }
    Component {
        id: actionColumn
        Column {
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
    Component {
        id: fullTexts
        Column {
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
    }
}
