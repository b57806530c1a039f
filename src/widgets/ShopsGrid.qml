pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

// Shop cards in square cells, `crossAxisCount` to a row, 5 apart, 12 in
// from the edges, built as they scroll into view.
GridView {
    id: shopsGrid
    objectName: "shopsGrid"

    property alias shops: shopsGrid.model
    property int crossAxisCount: 2

    leftMargin: 12
    rightMargin: 12
    topMargin: 12
    bottomMargin: 12
    cellWidth: (width - 24) / Math.max(1, crossAxisCount)
    cellHeight: cellWidth
    delegate: Item {
        id: cell
        required property shop record
        width: shopsGrid.cellWidth
        height: shopsGrid.cellHeight
        ShopTileWidget {
            anchors.fill: parent
            anchors.margins: 2.5
            shop: cell.record
        }
    }
}
