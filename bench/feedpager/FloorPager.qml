import QtQuick
import Quorvel.Feeds
import Quorvel.Records

// The feed's pager with the floor page: one picture, two texts.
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
        delegate: Column {
            required property feed record
            width: pager.width
            height: pager.height
            Image {
                width: parent.width
                height: 300
                source: record.getPhoto()
                asynchronous: true
            }
            Text {
                text: record.getTitle()
            }
            Text {
                text: record.getDescription()
            }
        }
    }
}
