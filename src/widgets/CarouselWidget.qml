import QtQuick

// A shop's pictures in the carousel; a tap hands the tapped record back.
CarouselView {
    id: carousel
    objectName: "carouselWidget"

    // Photo records; only their "url" is read.
    property var photos: []

    signal photoTapped(var photo)

    model: photos
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    delegate: Item {
        id: slide
        required property var modelData
        required property int index
        width: carousel.width // qmllint disable unqualified
        height: carousel.height // qmllint disable unqualified
        scale: carousel.scaleAt(x) // qmllint disable unqualified

        ImageWidget {
            objectName: "carouselPhoto" + slide.index
            name: qsTr("Show the picture")
            anchors.fill: parent
            borderRadius: 5
            clip: true
            url: slide.modelData.url ?? ""
            errorWidget: Component { NotFoundWidget {} }
            onTapped: carousel.photoTapped(slide.modelData) // qmllint disable unqualified
            onPressedChanged: carousel.held = pressed // qmllint disable unqualified
        }
    }
}
