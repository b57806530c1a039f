pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// The service's slide show: loaded once per run after its first frame; a
// tap on a slide opens the route it names.
CarouselView {
    id: slides
    objectName: "slidesWidget"

    // Whether a slide has a picture: the placeholder alone draws nothing.
    readonly property bool anyShown: model.anyShown

    SlidesModel {
        id: model
        objectName: "slidesModel"
    }

    // After the first frame, as a page settles.
    Timer {
        interval: 0
        running: true
        onTriggered: model.load()
    }

    model: model.slides
    delegate: Item {
        id: slide
        required property var modelData
        required property int index
        width: slides.width
        height: slides.height
        scale: slides.scaleAt(x)
        z: PathView.isCurrentItem ? 1 : 0

        // A slide without an id (the placeholder) is an empty area.
        ImageWidget {
            objectName: "slide" + slide.index
            name: slide.modelData.to.length > 0 ? qsTr("Open") : ""
            anchors.fill: parent
            visible: slide.modelData.shown
            url: slide.modelData.url
            errorWidget: Component { NotFoundWidget {} }
            onTapped: {
                if (slide.modelData.to.length > 0)
                    Shell.to(slide.modelData.to)
            }
        }
    }
}
