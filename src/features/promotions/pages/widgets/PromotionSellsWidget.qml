import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's offers on promotion as one titled cell of a grid: ten of them
// asked once, after the cell's first frame; the first three pictures open
// their offer, and a tap elsewhere on the cell opens the see-all dialog of
// the offers loaded, searchable, with the listing search of every promotion
// below. A shop without promoted offers shows "No promotions" and opens
// nothing.
Item {
    id: promoted
    // The parts the component bodies below reach through their host.
    readonly property DialogWidget seeAllDialogObject: seeAllDialog
    objectName: "promotionSells"

    property shop shop
    // Given by the callers; the cell shows every kind of offer.
    property string type: ""
    property bool flag: true

    readonly property int count: offers.recordCount
    readonly property var values: offers.items

    implicitWidth: 180
    implicitHeight: card.implicitHeight

    PagingModel {
        id: offers
        kind: "sell"
        searchPath: "/v1/sells"
        query: ({
            "per_page": "10",
            "shop": String(TileRules.shopId(promoted.shop)),
            "shop_id": String(TileRules.shopId(promoted.shop)),
            "type": "",
            "section": "promotion"
        })
    }
    // A cell-owned timer: a cell that already left never asks.
    Timer {
        interval: 0
        running: true
        onTriggered: offers.start()
    }

    GridContainer {
        id: card
        objectName: "promotionSellsGrid"
        width: promoted.width
        height: promoted.height
        caption: qsTr("Promotions")
        columns: promoted.count > 1 ? 2 : 1
        cellCount: offers.loading ? 0 : promoted.count
        content: offers.loading ? loadingGrid : promoted.count === 0 ? noPromotions : null
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        cell: Component {
            MosaicTile {
                id: bodyRoot
                readonly property PromotionSellsWidget host: promoted as PromotionSellsWidget // qmllint disable unqualified
                record: bodyRoot.host.values[index]
                kind: "sell"
                badgeSize: bodyRoot.host.count > 1 ? 9 : 0
            }
        }
        onTapped: {
            if (promoted.count > 0)
                seeAllDialog.open()
        }
    }
    Component {
        id: loadingGrid
        GridViewPlaceholder {
            objectName: "promotionSellsLoading"
            cellHeight: 60
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: noPromotions
        Item {
            implicitWidth: card.width - 16 // qmllint disable unqualified
            implicitHeight: 60
            Text {
                objectName: "promotionSellsEmpty"
                anchors.centerIn: parent
                text: qsTr("No promotions")
                color: "white"
                font.bold: true
            }
        }
    }

    // The dialog's content is made when it opens, over the offers loaded.
    DialogWidget {
        id: seeAllDialog
        objectName: "promotionSellsDialog"
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            BoundLoader {
                id: bodyRoot1
                readonly property PromotionSellsWidget host: promoted as PromotionSellsWidget // qmllint disable unqualified
                width: bodyRoot1.host.seeAllDialogObject.width
                height: bodyRoot1.host.seeAllDialogObject.height
                active: bodyRoot1.host.seeAllDialogObject.visible
                sourceComponent: SectionDialog {
                    id: sourceComponentRoot
                    readonly property PromotionSellsWidget host: promoted as PromotionSellsWidget // qmllint disable unqualified
                    title: qsTr("Promotions")
                    rows: ({ "values": sourceComponentRoot.host.values })
                    columns: 3
                    onSeeAll: {
                        sourceComponentRoot.host.seeAllDialogObject.close()
                        SellController.clearSelectedCategories()
                        Shell.to("/sells/search?section=promotion")
                    }
                }
            }
        }
    }
}
