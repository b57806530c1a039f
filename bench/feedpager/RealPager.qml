import QtQuick
import Quorvel.Feeds

// The feed's pager with its real cards, one feed item a page.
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
    }
}
