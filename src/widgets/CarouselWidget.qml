pragma ComponentBehavior: Bound
import QtQuick

// A shop's pictures in the carousel; a tap hands the tapped record back.
CarouselView {
    id: carousel
    objectName: "carouselWidget"

    // Photo records; only their "url" is read.
    property var photos: []

    signal photoTapped(var photo)

    model: photos
    delegate: Item {
        id: slide
        required property var modelData
        required property int index
        width: carousel.width
        height: carousel.height
        scale: carousel.scaleAt(x)

        ImageWidget {
            objectName: "carouselPhoto" + slide.index
            name: qsTr("Show the picture")
            anchors.fill: parent
            borderRadius: 5
            clip: true
            url: slide.modelData.url ?? ""
            errorWidget: Component { NotFoundWidget {} }
            onTapped: carousel.photoTapped(slide.modelData)
            onPressedChanged: carousel.held = pressed
        }
    }
}
