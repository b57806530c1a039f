import QtQuick
import Quorvel.Feeds
import Quorvel.Records
import Quorvel.Widgets

// A bound for the real cards: the lean shop card, a part of what the real
// card draws for one of the bench's shops and nothing to hold it: the
// gradient, the shop's photo, name and description, the strip's three
// listing tiles (picture, name and price only), the row of the follow toggle
// and "Contact", and the bar's chat and share icons and "Details", each
// placed by hand, with no panel, positioner, view, tap area or the boxes
// the real card draws around them. Every page is such a shop: the real
// shop card costs at least what a page of this costs, and one page in five
// of the real feed is a shop.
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
                x: 135; y: 100; width: 120; height: 120
                source: lean.record.getPhoto()
                sourceSize.width: 120
                sourceSize.height: 120
                asynchronous: true
            }
            Text {
                x: 30; y: 250; width: 330
                horizontalAlignment: Text.AlignHCenter
                text: lean.record.getTitle()
                color: "white"; font.pixelSize: 24; font.bold: true
            }
            Text {
                x: 30; y: 290; width: 330
                horizontalAlignment: Text.AlignHCenter
                text: lean.record.getDescription()
                wrapMode: Text.Wrap; maximumLineCount: 3
                color: "white"; font.pixelSize: 14
            }
            // The strip shows the products that have a picture.
            Repeater {
                model: lean.record.getPhoto() !== "" ? 3 : 0
                Item {
                    id: tile
                    required property int index
                    x: 34 + tile.index * 104
                    y: 350
                    width: 100
                    height: 150
                    Image {
                        width: 100
                        height: 80
                        source: lean.record.getPhoto()
                        sourceSize.width: 100
                        sourceSize.height: 80
                        asynchronous: true
                    }
                    Text {
                        y: 90; width: 100
                        elide: Text.ElideRight
                        text: lean.record.getTitle()
                        color: "white"; font.pixelSize: 12
                    }
                    Text { y: 110; text: "1 500 XAF"; color: "white"; font.pixelSize: 12; font.bold: true }
                }
            }
            Text { x: 110; y: 520; text: "Follow"; color: "white"; font.pixelSize: 14 }
            Text { x: 220; y: 520; text: "Contact"; color: "white"; font.pixelSize: 14 }
            Image { x: 47; y: 793; width: 18; height: 18; source: DrawnImages.icon("chat", "white"); sourceSize.width: 18; sourceSize.height: 18 }
            Image { x: 87; y: 793; width: 18; height: 18; source: DrawnImages.icon("share", "white"); sourceSize.width: 18; sourceSize.height: 18 }
            Text { x: 300; y: 796; text: "Details"; color: "white"; font.pixelSize: 14 }
        }
    }
}
