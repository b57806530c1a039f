import QtQuick
import QtQuick.Controls

// One header cell of the stock table: the column's title, with an arrow on
// the column the table is sorted by; a tap on a sortable one sorts by it.
ItemDelegate {
    id: cell

    required property var modelData
    property string sortKey: ""
    property bool ascending: false

    signal sortAsked(string key)

    objectName: "stocksHeader_" + cell.modelData.key
    width: cell.modelData.width
    enabled: cell.modelData.sortable
    text: cell.modelData.title + (cell.sortKey === cell.modelData.key ? (cell.ascending ? " \u2191" : " \u2193") : "")
    font.bold: true
    onClicked: cell.sortAsked(cell.modelData.key)
}
