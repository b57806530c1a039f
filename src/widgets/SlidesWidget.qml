import QtQuick
import Quorvel.Widgets

// The delegates are made by the view; unbound, the linter cannot follow
// the file's ids into them.
// qmllint disable unqualified

// The service's slide show: loaded once per run after its first frame; a
// tap on a slide opens the route it names.
CarouselView {
    id: slides
    objectName: "slidesWidget"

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
