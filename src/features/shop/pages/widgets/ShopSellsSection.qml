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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        cell: Component {
            MosaicTile {
                id: bodyRoot
                readonly property ShopSellsSection host: shopSection as ShopSellsSection // qmllint disable unqualified
                record: bodyRoot.host.values[index]
                kind: "sell"
                badgeSize: bodyRoot.host.count > 1 ? 9 : 0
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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: noItems
        Item {
            implicitWidth: card.width - 16 // qmllint disable unqualified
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
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        content: Component {
            BoundLoader {
                id: bodyRoot1
                readonly property ShopSellsSection host: shopSection as ShopSellsSection // qmllint disable unqualified
                width: bodyRoot1.host.seeAllDialogObject.width
                height: bodyRoot1.host.seeAllDialogObject.height
                active: bodyRoot1.host.seeAllDialogObject.visible
                // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
                // linter cannot follow the file's ids in here: those lines switch it off.
                sourceComponent: SectionDialog {
                    id: sourceComponentRoot
                    readonly property ShopSellsSection host: shopSection as ShopSellsSection // qmllint disable unqualified
                    title: sourceComponentRoot.host.title
                    rows: offers.rows // qmllint disable unqualified
                    aspectRatio: sourceComponentRoot.host.sectionCode === "new" ? 0.5 : 0.6
                    columns: 3
                    onSeeAll: {
                        sourceComponentRoot.host.seeAllDialogObject.close()
                        SellController.clearSelectedCategories()
                        Shell.to("/sells/search?section=popular")
                    }
                }
            }
        }
    }
}
