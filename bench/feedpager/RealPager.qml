import QtQuick
import Quorvel.Feeds
import Quorvel.Records

// The feed pager with its real cards, one feed item a page.
Item {
    id: scene
    property var feeds: null
    property alias pager: pager
    width: 390
    height: 844
    ListView {
        id: pager
        anchors.fill: parent
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        model: scene.feeds
        delegate: FeedCardPage {
            required property feed record
            width: pager.width
            height: pager.height
            feed: record
            hint: true
        }
    }
}
