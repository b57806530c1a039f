pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles

// The listings as compact rows, built as they scroll into view, with a
// banner slot before the rows 0, 5, 10…; an "ad" entry is its banner alone.
ListView {
    id: tiles
    objectName: "sellsListTiles"

    property alias sells: tiles.model
    property string source: "search"
    property bool showImages: true
    // The promotion whose listings these are (none: no id): written into
    // each listing, its product and its collection.
    property promotion promotion

    delegate: Column {
        id: entry
        required property sell record
        required property int index
        readonly property bool row: record.type === "product" || record.type === "collection"
        width: tiles.width
        BannerSlot {
            visible: entry.record.type === "ad" || (entry.row && entry.index % 5 === 0)
            width: parent.width
            index: entry.index
        }
        Rectangle {
            visible: entry.row
            width: parent.width
            height: 1
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        SellListTile {
            visible: entry.row
            width: parent.width
            sell: TileRules.promotes(tiles.promotion) ? TileRules.promoted(entry.record, tiles.promotion, true) : entry.record
            showImages: tiles.showImages
        }
    }
}
