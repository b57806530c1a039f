pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Sells

// The onboarding slides of the timeline home: three, advancing every 5 s
// (on the listing clock) in a loop, swipeable by hand.
SwipeView {
    id: slides
    objectName: "timelineSlides"

    height: 400
    clip: true

    DelayedCall {
        id: tick
        onFired: {
            slides.currentIndex = (slides.currentIndex + 1) % slides.count
            tick.start(5000)
        }
        Component.onCompleted: tick.start(5000)
    }

    Repeater {
        model: [
            { "title": qsTr("Share your wishlist with friends and family"),
              "text": qsTr("Help your family and friends get you the best wishes you want by creating wish lists for various occasions.") },
            { "title": qsTr("See all your friends and family's wishlists"),
              "text": qsTr("Wondering what your friend may want as a wedding or birthday gift? Check out your friends and family's wishlists to see what they want as gifts.") },
            { "title": qsTr("Create a gift basket for your loved ones."),
              "text": qsTr("Select from our variety of products or add your own to make a gift basket for a loved one.") }
        ]
        delegate: Column {
            id: slide
            required property var modelData
            padding: 40
            spacing: 15
            Label {
                textFormat: Text.PlainText
                width: slides.width - 80
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 26
                text: slide.modelData.title
            }
            Label {
                textFormat: Text.PlainText
                width: slides.width - 80
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.pixelSize: 16
                text: slide.modelData.text
            }
        }
    }
}
