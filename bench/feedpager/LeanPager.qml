import QtQuick
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Widgets

// A bound for the real cards: the lean card, what a person's card shows and
// nothing to hold it: the gradient, the photo, the name, the description,
// and the bar's chat icon and three labels (follow, the name, "See all"),
// each placed by hand, with no panel, strip, positioner or tap area. A card
// that shows what a record card must show costs at least this.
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
        delegate: Image {
            id: lean
            required property feed record
            width: pager.width
            height: pager.height
            source: DrawnImages.gradient("#1565C0,#5E35B1,#8E24AA,#3949AB")
            sourceSize.width: width
            sourceSize.height: height
            smooth: false
            Image {
                x: 135; y: 150; width: 120; height: 120
                source: lean.record.getPhoto()
                sourceSize.width: 120
                sourceSize.height: 120
                asynchronous: true
            }
            Text {
                x: 30; y: 300; width: 330
                horizontalAlignment: Text.AlignHCenter
                text: lean.record.getTitle()
                color: "white"; font.pixelSize: 24; font.bold: true
            }
            Text {
                x: 30; y: 340; width: 330
                horizontalAlignment: Text.AlignHCenter
                text: lean.record.getDescription()
                wrapMode: Text.Wrap; maximumLineCount: 3
                color: "white"; font.pixelSize: 14
            }
            Text { x: 40; y: 796; text: "Follow"; color: "white"; font.pixelSize: 14 }
            Image { x: 110; y: 790; width: 18; height: 18; source: DrawnImages.icon("chat", "white"); sourceSize.width: 18; sourceSize.height: 18 }
            Text { x: 140; y: 796; width: 150; text: lean.record.getTitle(); color: "white"; font.pixelSize: 14; horizontalAlignment: Text.AlignHCenter }
            Text { x: 300; y: 796; text: "See all"; color: "white"; font.pixelSize: 14 }
        }
    }
}
