import QtQuick
import Quorvel.Feeds
import Quorvel.Records

// A bound for the real cards: the same cards, each given the record it was
// made for and never another one. The pager still reuses them, so a reused
// card shows its first record again: what is left of a frame is what a card
// costs whatever its record, without the work of showing a new one.
Item {
    id: scene
    property var feeds: null
    property alias pager: pager
    width: 390
    height: 844
    FeedPager {
        id: pager
        anchors.fill: parent
        model: scene.feeds
        hint: true
        delegate: FeedCardPage {
            required property feed record
            width: pager.width
            height: pager.height
            Component.onCompleted: feed = record
        }
    }
}
