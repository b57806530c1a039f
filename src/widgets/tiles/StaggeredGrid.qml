pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Tiles

// Our staggered grid: `columns` columns of cells that keep their own
// heights, row i in column i % columns. Each column is a list built lazily
// as the outer view scrolls, so only the cells near the screen exist.
// Delegates get the model's roles, and `sourceIndex` (the row in the whole
// list) and `lastRow` (whether it is the list's last).
Flickable {
    id: grid
    objectName: "staggeredGrid"

    property var model: null
    property int columns: 2
    property real columnSpacing: 8
    property real rowSpacing: 2
    property Component delegate: null

    readonly property real columnWidth: (width - columnSpacing * (columns - 1)) / Math.max(1, columns)

    contentWidth: width
    contentHeight: tallest()
    clip: true
    boundsBehavior: Flickable.DragOverBounds

    // The end of the longest column, in the grid's coordinates.
    function tallest(): real {
        let most = 0
        for (let i = 0; i < stripes.count; ++i) {
            const list = stripes.itemAt(i) as ListView
            if (list)
                most = Math.max(most, list.originY + list.contentHeight - list.offset)
        }
        return most
    }

    Repeater {
        id: stripes
        // The columns stand on the grid itself, not on its moving content:
        // each step then moves only the columns' own contents. Moving an
        // item walks all the items under it, so columns carried by the
        // content (and moved back to the screen) walked every cell twice
        // more per step.
        parent: grid
        model: grid.columns
        ListView {
            id: stripe
            required property int index
            x: index * (grid.columnWidth + grid.columnSpacing)
            width: grid.columnWidth
            // The column's parent, not the grid's id: as the page goes, the
            // grid's height changes after the file's ids are let go, and
            // then the column is let go too.
            height: parent ? parent.height : 0
            interactive: false
            // Scrolled by the grid's own steps: the list's coordinates less
            // the grid's stay `offset`, set where the first row is known (at
            // the top). Following the list's origin instead would move the
            // cells each time the list guesses its rows' heights anew, so
            // that it let go of cells and made them again on every step.
            property real offset: 0
            function follow() {
                if (grid.contentY <= 0)
                    stripe.offset = stripe.originY
                stripe.contentY = grid.contentY + stripe.offset
            }
            Connections {
                target: grid
                function onContentYChanged() {
                    stripe.follow()
                }
            }
            spacing: grid.rowSpacing
            cacheBuffer: 200
            reuseItems: true
            // As the page goes, the columns change once more after the file's
            // ids are let go: then there is no grid to measure.
            function remeasure() {
                if (grid)
                    grid.contentHeight = grid.tallest()
            }
            onContentHeightChanged: stripe.remeasure()
            onOriginYChanged: stripe.remeasure()
            readonly property StaggeredColumns columnRows: StaggeredColumns {
                source: grid.model
                columns: grid.columns
                column: stripe.index
            }
            model: columnRows.rows
            delegate: grid.delegate
        }
    }
}
