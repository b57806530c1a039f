import QtQuick
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Shops
import Quorvel.Tiles

// The sections of a shop's quick view above its offers, two to a row, 16
// apart, each 8 wide for 7 high: the new offers, the popular ones when the
// shop has sold any, then one tile per category of the shop in its order.
Item {
    id: sections
    objectName: "shopPopupSections"

    property shop shop

    readonly property real cellWidth: Math.floor((width - 16) / 2)
    readonly property real cellHeight: Math.floor(cellWidth / 0.875)

    implicitHeight: grid.implicitHeight + 20

    ShopBoard {
        id: board
    }

    GridLayout {
        id: grid
        width: sections.width
        columns: 2
        columnSpacing: 16
        rowSpacing: 16

        ShopSellsSection {
            Layout.preferredWidth: sections.cellWidth
            Layout.preferredHeight: sections.cellHeight
            shop: sections.shop
            sectionCode: "new"
        }
        Loader {
            active: board.hasSold(sections.shop)
            visible: active
            Layout.preferredWidth: sections.cellWidth
            Layout.preferredHeight: sections.cellHeight
            sourceComponent: ShopSellsSection {
                shop: sections.shop
                sectionCode: "popular"
            }
        }
        Repeater {
            model: board.categoriesOf(sections.shop)
            CategoryGrid {
                required property var modelData
                Layout.preferredWidth: sections.cellWidth
                Layout.preferredHeight: sections.cellHeight
                category: modelData
                shop: sections.shop
            }
        }
    }
}
