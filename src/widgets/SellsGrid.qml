import QtQuick
import Quorvel

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// The listings in columns of uneven height: product listings as small
// product tiles, collection listings as small collection cards (small cards
// draw no header, so none is made for them); "ad" entries as a banner slot; any other kind as an empty box. The
// last card has a gap of 73 under it, the others 10. Cells are built as
// they scroll into view.
StaggeredGrid {
    id: sellsGrid
    objectName: "sellsGrid"

    // A RecordListModel of listings, filled (currency included) where its rows came in.
    property alias sells: sellsGrid.model
    property string source: "search"
    property real imageHeight: 100
    property bool showImages: true
    property alias crossAxisCount: sellsGrid.columns

    // A collection card's products changed (the card's picker edits them).
    signal changed(collection updated)

    columnSpacing: 8
    rowSpacing: 2

    // The cards are kept apart from the cells that show them, in a spare
    // list per kind: the lists pool and reuse their cells only for a frame
    // or two and destroy the rest, so cells are made on most steps. A cell
    // is a light box that takes a card of its listing's kind from the spare
    // list (or makes one) and hands it back when it goes or changes kind,
    // so scrolling rebinds cards rather than makes them.
    readonly property var cardMakers: ({
        "product": productCardMaker,
        "collection": collectionCardMaker,
        "ad": bannerMaker
    })
    property var spareCards: ({ "product": [], "collection": [], "ad": [] })

    function takeCard(kind: string, cell: Item): Item {
        const spare = spareCards[kind]
        if (spare === undefined)
            return null
        const card = spare.length > 0 ? spare.pop() : cardMakers[kind].createObject(sellsGrid) as Item
        card.parent = cell
        return card
    }
    function giveBackCard(kind: string, card: Item) {
        card.parent = null
        spareCards[kind].push(card)
    }

    Component {
        id: productCardMaker
        ProductTileWidget {
            width: sellsGrid.columnWidth
            small: true
            imageHeight: sellsGrid.imageHeight
            showDescription: true
            showImages: sellsGrid.showImages
        }
    }
    Component {
        id: collectionCardMaker
        CollectionWidget {
            width: sellsGrid.columnWidth
            small: true
            imageHeight: sellsGrid.imageHeight
            onProductsChanged: updated => sellsGrid.changed(updated)
        }
    }
    Component {
        id: bannerMaker
        Rectangle {
            objectName: "bannerSlot"
            width: sellsGrid.columnWidth
            height: 120
            radius: 8
            color: Themes.lightBlue
        }
    }

    // Product listings as small product tiles, collection listings as small
    // collection cards, "ad" entries as the banner slot; any other kind: an
    // empty box.
    delegate: Item {
        id: cell
        required property sell record
        required property string type
        required property bool lastRow
        property Item card: null
        property string cardKind: ""

        width: sellsGrid.columnWidth
        height: card ? card.height + (cardKind === "ad" ? 0 : lastRow ? 73 : 10) : 0

        function fill() {
            if (cell.cardKind !== cell.type) {
                if (cell.card)
                    sellsGrid.giveBackCard(cell.cardKind, cell.card)
                cell.cardKind = cell.type
                cell.card = sellsGrid.takeCard(cell.type, cell)
            }
            if (cell.type === "product") {
                const listed = TileRules.sellProduct(cell.record)
                cell.card.product = listed
                cell.card.shop = TileRules.productShop(listed)
                cell.card.hasShop = TileRules.productHasShop(listed)
            } else if (cell.type === "collection") {
                const listed = TileRules.sellCollection(cell.record)
                cell.card.collection = listed
                cell.card.shop = TileRules.collectionShop(listed)
                cell.card.hasShop = TileRules.collectionHasShop(listed)
            }
        }
        onRecordChanged: fill()
        onTypeChanged: fill()
        Component.onCompleted: fill()
        // The card goes back to the spare list when the cell is destroyed.
        Component.onDestruction: {
            if (cell.card)
                sellsGrid.giveBackCard(cell.cardKind, cell.card)
        }
    }
}
