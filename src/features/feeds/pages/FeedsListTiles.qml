pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Tiles

// Product and collection feeds as compact rows, a banner slot before every
// fifth; an "ad" is its banner; any other kind an empty box.
ListView {
    id: list
    objectName: "feedsListTiles"

    clip: true
    boundsBehavior: Flickable.DragOverBounds

    delegate: Column {
        id: entry
        required property feed record
        required property int index
        readonly property bool row: record.type === "product" || record.type === "collection"
        width: list.width
        BannerSlot {
            visible: entry.record.type === "ad" || (entry.row && entry.index % 5 === 0)
            width: parent.width
            index: entry.index
            slot: "search"
        }
        MenuSeparator {
            visible: entry.row
            width: parent.width
        }
        FeedListTile {
            visible: entry.row
            width: parent.width
            feed: entry.record
        }
    }
}
