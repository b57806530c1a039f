pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// One section of a shop's own offers, in its grid form: "New Arrivals" (the
// shop's newest offers) or "Popular" (its most popular, of `type` when one
// is given). One page is asked for that shop alone after the section's first
// frame; the first three offers open themselves, and a tap elsewhere on the
// card opens the see-all dialog of the offers loaded. A shop without offers
// shows "No Items" and opens nothing.
Item {
    id: shopSection
    // The parts the component bodies below reach through their host.
    readonly property DialogWidget seeAllDialogObject: seeAllDialog
    objectName: "shopSells_" + shopSection.sectionCode

    property shop shop
    // "new" or "popular".
    property string sectionCode: "new"
    property string type: ""

    readonly property string title: shopSection.sectionCode === "new" ? qsTr("New Arrivals") : qsTr("Popular")
    readonly property int count: offers.rows.count
    readonly property var values: offers.rows.values

    implicitWidth: 180
    implicitHeight: card.implicitHeight

    ShopSells {
        id: offers
        shopId: TileRules.shopId(shopSection.shop)
        section: shopSection.sectionCode
        type: shopSection.type
    }
    // A page-owned timer: a section that already left never asks.
    Timer {
        interval: 0
        running: true
        onTriggered: offers.load()
    }

    GridContainer {
        id: card
        objectName: "shopSellsGrid"
        width: shopSection.width
        height: shopSection.height
        caption: shopSection.title
        columns: shopSection.count > 1 ? 2 : 1
        cellCount: shopSection.count
        content: offers.loading ? loadingGrid : shopSection.count === 0 ? noItems : null
        cell: Component {
            MosaicTile {
                record: shopSection.values[index]
                kind: "sell"
                badgeSize: shopSection.count > 1 ? 9 : 0
            }
        }
        onTapped: {
            if (shopSection.count > 0)
                seeAllDialog.open()
        }
    }
    Component {
        id: loadingGrid
        GridViewPlaceholder {
            objectName: "shopSellsLoading"
            cellHeight: 60
        }
    }
    Component {
        id: noItems
        Item {
            implicitWidth: card.width - 16
            implicitHeight: 60
            Text {
                objectName: "shopSellsEmpty"
                anchors.centerIn: parent
                text: qsTr("No Items")
                color: "white"
                font.bold: true
            }
        }
    }

    // The dialog's content is made when it opens.
    DialogWidget {
        id: seeAllDialog
        objectName: "shopSellsDialog"
        content: Component {
            BoundLoader {
                width: shopSection.seeAllDialogObject.width
                height: shopSection.seeAllDialogObject.height
                active: shopSection.seeAllDialogObject.visible
                sourceComponent: SectionDialog {
                    title: shopSection.title
                    rows: offers.rows
                    aspectRatio: shopSection.sectionCode === "new" ? 0.5 : 0.6
                    columns: 3
                    onSeeAll: {
                        shopSection.seeAllDialogObject.close()
                        SellController.clearSelectedCategories()
                        Shell.to("/sells/search?section=popular")
                    }
                }
            }
        }
    }
}
