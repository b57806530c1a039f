pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records

// Shop cards in square cells, `crossAxisCount` to a row, 5 apart, 12 in
// from the edges, built as they scroll into view.
GridView {
    id: shopsGrid
    objectName: "shopsGrid"

    property alias shops: shopsGrid.model
    property int crossAxisCount: 2

    readonly property real spacing: 5

    // Each cell holds a card and the gaps after it: the margins after the
    // last column and the last row give those gaps back.
    leftMargin: 12
    rightMargin: 12 - spacing
    topMargin: 12
    bottomMargin: count > 0 ? 12 - spacing : 12
    // The view makes as many columns as whole cells fit between its margins:
    // rounding the cell down keeps the last one from falling short.
    cellWidth: Math.floor((width - leftMargin - rightMargin) / Math.max(1, crossAxisCount) * 64) / 64
    cellHeight: cellWidth
    delegate: Item {
        id: cell
        required property shop record
        width: shopsGrid.cellWidth
        height: shopsGrid.cellHeight
        // A card kept ready out of sight does not play its photos. While the
        // grid moves only `moving` is read, so scrolling re-evaluates nothing.
        // The view is read through the cell's own link to it: as the page
        // goes, the grid still moves after the file's ids are let go.
        readonly property Flickable view: GridView.view
        readonly property bool inSight: view !== null && !view.moving
            && cell.y + cell.height > view.contentY
            && cell.y < view.contentY + view.height
        ShopTileWidget {
            width: shopsGrid.cellWidth - shopsGrid.spacing
            height: shopsGrid.cellHeight - shopsGrid.spacing
            shop: cell.record
            autoPlay: cell.inSight
        }
    }
}
