import QtQuick
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Widgets

// A bound for the real cards: the floor page (one picture, two texts) over
// the record cards' full-page gradient, the one picture every record card
// must copy in each frame, in the same pager.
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
        delegate: Image {
            id: gradientPage
            required property feed record
            width: pager.width
            height: pager.height
            source: DrawnImages.gradient("#1565C0,#5E35B1,#8E24AA,#3949AB")
            sourceSize.width: width
            sourceSize.height: height
            smooth: false
            FloorPage {
                atSize: scene.pictureAtSize
                width: 390
                record: gradientPage.record
            }
        }
    }
}
