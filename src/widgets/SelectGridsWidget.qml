import QtQuick
import Quorvel.Widgets

// The selection grid of the order form's stocks: the list picker laid out in
// four columns, always loading from "/shop/stocks" as soon as it is shown,
// for search texts of any length, with the barcode button and the footer.
// The caller gives the records, their match, their tiles and the query; the
// rest is fixed.
Item {
    id: grid
    objectName: "selectGridsWidget"

    required property string kind
    property PagingFilter filter: null
    property Component itemBuilder: null
    property var items: []
    property var query: ({})
    property LocalPageSource pageSource: null
    property var selectedItems: []
    property string searchLabel: qsTr("Search...")
    property real listHeight: 600

    readonly property var selection: tiles.selection
    readonly property alias picker: tiles
    readonly property alias model: tiles.model

    signal complete(var records)
    signal decoded(var rows)
    signal scanRequested()

    function scanned(code) {
        tiles.scanned(code)
    }

    implicitWidth: tiles.implicitWidth
    implicitHeight: tiles.implicitHeight

    SelectTilesWidget {
        id: tiles
        width: parent.width
        kind: grid.kind
        filter: grid.filter
        itemBuilder: grid.itemBuilder
        items: grid.items
        query: grid.query
        pageSource: grid.pageSource
        selectedItems: grid.selectedItems
        searchLabel: grid.searchLabel
        listHeight: grid.listHeight
        searchPath: "/shop/stocks"
        autoLoad: true
        canScan: true
        showLoadMore: true
        columns: 4
        onComplete: records => grid.complete(records)
        onDecoded: rows => grid.decoded(rows)
        onScanRequested: grid.scanRequested()
    }
}
