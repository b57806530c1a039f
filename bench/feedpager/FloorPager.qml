import QtQuick
import Quorvel.Records

// The same pager with the floor page: one picture, two texts.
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
