import QtQuick
import Quorvel.Widgets
import QuorvelGallery

// Pictures and waiting marks.
GalleryPage {
    title: "Pictures and waiting"

    GallerySample {
        label: "ImageWidget"
        ImageWidget {
            width: 120
            height: 120
            url: Fixtures.picture("bag")
            errorWidget: Component { NotFoundWidget {} }
        }
    }
    GallerySample {
        label: "ImageWidget, failed"
        ImageWidget {
            width: 120
            height: 120
            url: Fixtures.picture("missing")
            errorWidget: Component { NotFoundWidget {} }
        }
    }
    GallerySample {
        label: "NoEvent, circle"
        ImageWidgetNoEvent {
            width: 80
            height: 80
            url: Fixtures.picture("avatar")
            shape: ImageWidgetNoEvent.Circle
        }
    }
    GallerySample {
        label: "NoEvent, pictures off"
        ImageWidgetNoEvent {
            width: 80
            height: 80
            url: Fixtures.picture("shoes")
            loadImage: false
            errorWidget: Component { NotFoundWidget {} }
        }
    }
    GallerySample {
        label: "LoadingWidget"
        LoadingWidget {}
    }
    GallerySample {
        label: "Logo"
        Logo {
            width: 64
            height: 64
        }
    }
}
