pragma ComponentBehavior: Bound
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
        cell: Component {
            MosaicTile {
                record: promoted.values[index]
                kind: "sell"
                badgeSize: promoted.count > 1 ? 9 : 0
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
    Component {
        id: noPromotions
        Item {
            implicitWidth: card.width - 16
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
        content: Component {
            BoundLoader {
                width: seeAllDialog.width
                height: seeAllDialog.height
                active: seeAllDialog.visible
                sourceComponent: SectionDialog {
                    title: qsTr("Promotions")
                    rows: ({ "values": promoted.values })
                    columns: 3
                    onSeeAll: {
                        seeAllDialog.close()
                        SellController.clearSelectedCategories()
                        Shell.to("/sells/search?section=promotion")
                    }
                }
            }
        }
    }
}
