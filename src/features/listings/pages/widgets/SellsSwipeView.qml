import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One listing a screen, swiped vertically: a product listing as its product
// tile headed by its shop, a collection listing as its collection card, an
// "ad" as the banner slot, any other kind an empty page. A promotion's
// listings open on a page of the promotion itself, and carry it.
ListView {
    id: pages
    objectName: "sellsSwipeView"

    property alias sells: pages.model
    property bool showImages: true
    // The promotion whose listings these are (none: no id).
    property promotion promotion
    // While more listings are asked, the swipe hint waits.
    property bool loading: false
    readonly property bool promoted: TileRules.promotes(pages.promotion)

    clip: true
    snapMode: ListView.SnapOneItem
    // The promotion's page heads the list: the view starts on it, which
    // a strictly held current listing would scroll past.
    highlightRangeMode: pages.promoted ? ListView.NoHighlightRange : ListView.StrictlyEnforceRange
    boundsBehavior: Flickable.DragOverBounds

    header: Component {
        Item {
            id: bodyRoot
            readonly property SellsSwipeView host: pages as SellsSwipeView // qmllint disable unqualified
            width: bodyRoot.host.width
            height: bodyRoot.host.promoted ? bodyRoot.host.height : 0
            visible: bodyRoot.host.promoted
            Column {
                objectName: "sellsSwipePromotion"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                x: 12
                spacing: 8
                ImageWidget {
                    visible: bodyRoot.host.promotion.photoUrl !== ""
                    width: parent.width
                    height: 180
                    url: bodyRoot.host.promotion.photoUrl
                    // The promotion's picture only: nothing to open on a press.
                    tappable: false
                    borderRadius: 8
                    errorWidget: Component { NotFoundWidget {} }
                }
                Label {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: bodyRoot.host.promotion.name
                    font.pixelSize: 20
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Label {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: bodyRoot.host.promotion.description
                    wrapMode: Text.Wrap
                }
                CountdownWidget {
                    objectName: "sellsSwipeCountdown"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: TileRules.promotionEnds(bodyRoot.host.promotion)
                    promotion: bodyRoot.host.promotion
                }
                Icon {
                    objectName: "sellsSwipeHint"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !bodyRoot.host.loading
                    name: "arrowUpCircle"
                    size: 80
                }
            }
        }
    }

    // Unbound, as the file is (Qt 6.4's views cannot make its list's bound header or footer), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    delegate: Item {
        id: page
        required property sell record
        required property int index
        // As the page goes, the view's id is let go before its rows: then
        // there is nothing to size them by.
        width: pages ? pages.width : 0 // qmllint disable unqualified
        height: pages ? pages.height : 0 // qmllint disable unqualified
        SellTileFeed {
            sell: pages.promoted ? TileRules.promoted(page.record, pages.promotion, false) : page.record // qmllint disable unqualified
            tile: productTile
        }
        ProductTileWidget {
            id: productTile
            visible: page.record.type === "product"
            width: parent.width
            imageHeight: Math.max(100, page.height - 220)
            showDescription: true
            showImages: pages.showImages // qmllint disable unqualified
            // Unbound, as the file is (Qt 6.4's views cannot make its list's bound header or
            // footer), the linter cannot follow the file's ids in here: those lines switch it off.
            header: Component {
                ShopHead {
                    shop: productTile.shop // qmllint disable unqualified
                }
            }
        }
        BoundLoader {
            width: parent.width
            active: page.record.type === "collection"
            visible: active
            // Unbound, as the file is (Qt 6.4's views cannot make its list's bound header or
            // footer), the linter cannot follow the file's ids in here: those lines switch it off.
            sourceComponent: CollectionWidget {
                readonly property collection listed: TileRules.promotedCollection(TileRules.sellCollection(page.record), // qmllint disable unqualified
                                                                                  pages.promotion)
                width: page.width // qmllint disable unqualified
                collection: listed
                shop: TileRules.collectionShop(listed)
                hasShop: TileRules.collectionHasShop(listed)
                imageHeight: Math.max(100, page.height - 220) // qmllint disable unqualified
            }
        }
        BannerSlot {
            visible: page.record.type === "ad"
            width: parent.width
            index: 0
            slot: "home"
        }
    }
}
