pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Promotions
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// What a shop's quick view shows above its offers: the follow toggle, the
// sections two to a row, 16 apart, each 8 wide for 7 high (the new offers,
// the promoted ones, the popular ones when the shop has sold any, one per
// category), then the shop's flash sales.
Item {
    id: sections
    objectName: "shopPopupSections"

    property shop shop
    // A section opened a page of its own (the onboarding): the quick view
    // closes for it.
    signal leaving()

    readonly property real cellWidth: Math.floor((width - 16) / 2)
    readonly property real cellHeight: Math.floor(cellWidth / 0.875)

    implicitHeight: column.implicitHeight + 20

    ShopBoard {
        id: board
    }

    Column {
        id: column
        width: sections.width
        spacing: 12

        FollowWidget {
            objectName: "shopFollow"
            anchors.horizontalCenter: parent.horizontalCenter
            type: "shop"
            record: sections.shop
            onSignInOpened: sections.leaving()
        }

        // Every cell has its size set: nothing here sizes itself from its
        // content, so a tile's layout never runs back into the grid's.
        Grid {
            id: grid
            width: sections.width
            columns: 2
            spacing: 16

            ShopSellsSection {
                width: sections.cellWidth
                height: sections.cellHeight
                shop: sections.shop
                sectionCode: "new"
            }
            PromotionSellsWidget {
                width: sections.cellWidth
                height: sections.cellHeight
                shop: sections.shop
                type: ""
                flag: true
            }
            BoundLoader {
                active: board.hasSold(sections.shop)
                visible: active
                width: sections.cellWidth
                height: sections.cellHeight
                sourceComponent: ShopSellsSection {
                    width: sections.cellWidth
                    height: sections.cellHeight
                    shop: sections.shop
                    sectionCode: "popular"
                }
            }
            Repeater {
                model: board.categoriesOf(sections.shop)
                CategoryGrid {
                    required property var modelData
                    width: sections.cellWidth
                    height: sections.cellHeight
                    category: modelData
                    shop: sections.shop
                }
            }
        }

        FlashWidget {
            width: sections.width
            shopId: board.idOf(sections.shop)
        }
    }
}
