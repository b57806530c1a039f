import QtQuick
import Quorvel.Widgets
import QuorvelGallery

// Grid tiles and strips.
GalleryPage {
    id: section
    title: "Grids and strips"

    Component {
        id: bag
        ImageWidget {
            url: Fixtures.picture("bag")
            errorWidget: Component { NotFoundWidget {} }
        }
    }
    Component {
        id: shoes
        ImageWidget {
            url: Fixtures.picture("shoes")
            errorWidget: Component { NotFoundWidget {} }
        }
    }

    GallerySample {
        label: "GridContainer, 4 cells"
        Rectangle {
            width: 170
            height: 210
            color: "#1976D2"
            GridContainer {
                anchors.fill: parent
                anchors.margins: 6
                caption: "Popular"
                cells: [bag, shoes, shoes, bag]
            }
        }
    }
    GallerySample {
        label: "GridContainer, 7 cells (mosaic)"
        Rectangle {
            width: 170
            height: 210
            color: "#1976D2"
            GridContainer {
                anchors.fill: parent
                anchors.margins: 6
                caption: "New listings"
                cells: [bag, shoes, bag, shoes, bag, shoes, bag]
            }
        }
    }
    GallerySample {
        label: "HorizontalListWidget"
        HorizontalListWidget {
            width: 340
            title: "Promotions"
            actionLabel: "See all"
            stripHeight: 100
            items: [bag, shoes, bag, shoes]
        }
    }
    GallerySample {
        label: "CarouselWidget"
        CarouselWidget {
            width: 200
            photos: [{ "url": Fixtures.picture("slide1") }, { "url": Fixtures.picture("slide2") }]
        }
    }
    GallerySample {
        label: "BannerWidget, row and stacked"
        Column {
            width: 340
            BannerWidget { width: 340; page: "home" }
            BannerWidget { width: 340; page: "home"; stacked: true }
        }
    }
}
