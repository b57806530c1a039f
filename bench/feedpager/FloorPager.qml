import QtQuick
import Quorvel.Feeds

// The feed's pager with the floor page: one picture, two texts.
Item {
    id: scene
    property var feeds: null
    property alias pager: pager
    // The floor page's picture read at the size it shows it.
    property bool pictureAtSize: false
    width: 390
    height: 844
    FeedPager {
        id: pager
        anchors.fill: parent
        model: scene.feeds
        delegate: FloorPage {
            atSize: scene.pictureAtSize
            width: pager.width
            height: pager.height
        }
    }
}
