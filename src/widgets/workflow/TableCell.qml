import QtQuick

// The root of a cell that a page draws itself in a paged table: the table
// gives it the row's position, the column's key, the cell's text and value
// (a map for the cells that carry more than a text) and whether the row is
// selected.
Item {
    property int row: -1
    property string key: ""
    property string display: ""
    property var value
    property bool selected: false

    implicitWidth: 140
    implicitHeight: 36
}
