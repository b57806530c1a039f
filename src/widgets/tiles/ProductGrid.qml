pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles

// Small product tiles in two columns of uneven height, 2 apart, 12 in from
// the edges; each opens its product with an empty collection of its own.
StaggeredGrid {
    id: productGrid
    objectName: "productGrid"

    property alias products: productGrid.model

    columns: 2
    columnSpacing: 2
    rowSpacing: 2
    leftMargin: 12
    rightMargin: 12
    topMargin: 12
    delegate: ProductTileWidget {
        required property product record
        width: productGrid.columnWidth
        product: record
        collection: TileRules.noCollection()
        hasCollection: true
        small: true
    }
}
