import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets
import QuorvelGallery

// Listing grids and lists, shop grids and the home sections as a grid and as a strip.
GalleryPage {
    title: "Listings"

    CountdownClock {
        id: clock
        fixed: Fixtures.now
    }

    GallerySample {
        label: "Listings grid"
        SellGrid {
            width: 360
            height: 700
            sells: Fixtures.sells("mixed")
            imageHeight: 140
            clock: clock
        }
    }
    GallerySample {
        label: "Listings list"
        SellsList {
            width: 340
            height: 900
            // A list scrolls within its page; here its box is the page.
            clip: true
            sells: Fixtures.sells("mixed")
            clock: clock
        }
    }
    GallerySample {
        label: "Shops grid"
        ShopsGrid {
            width: 360
            // Two rows of square cells and the grid's margins.
            height: 360
            shops: Fixtures.shops("some")
        }
    }
    GallerySample {
        label: "Home section, grid"
        HomeSection {
            width: 360
            grid: true
            title: "Popular"
            sectionCode: "popular"
            rows: Fixtures.sells("mixed")
        }
    }
    GallerySample {
        label: "Home section, strip"
        HomeSection {
            width: 360
            title: "New"
            sectionCode: "new"
            rows: Fixtures.sells("mixed")
        }
    }
}
