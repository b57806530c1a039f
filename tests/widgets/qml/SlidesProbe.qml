import QtQuick
import Quorvel.Widgets

// A slide show, a photo carousel and the shop invitations.
Item {
    id: probe
    property var tappedPhoto: null
    property bool secondShow: false

    SlidesWidget {
        objectName: "slides"
        width: 390
    }
    Loader {
        objectName: "second"
        y: 400
        active: probe.secondShow
        sourceComponent: SlidesWidget {
            objectName: "slidesAgain"
            width: 390
        }
    }
    CarouselWidget {
        objectName: "photos"
        y: 400
        width: 200
        visible: !probe.secondShow
        photos: [{ "url": "https://pictures.test/a.png" }, { "url": "https://pictures.test/b.png" }, {}]
        onPhotoTapped: (photo) => probe.tappedPhoto = photo
    }
    BannerWidget {
        objectName: "noPage"
        y: 620
        width: 390
    }
    BannerWidget {
        objectName: "homeBanner"
        y: 620
        width: 390
        page: "home"
    }
}
