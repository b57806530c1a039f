import QtQuick
import Quorvel
import QuorvelGallery

// The home sections as the landing page (grid) and the market page (strip)
// show them, full and while their lists are empty.
GalleryPage {
    title: "Home sections"

    GallerySample {
        label: "Grid, with the mosaic"
        // The landing page lays its tiles on colour: the caption is white.
        Rectangle {
            width: 372
            height: popularTile.implicitHeight + 12
            color: "#1976D2"
            HomeSection {
                id: popularTile
                x: 6
                y: 6
                width: 360
                grid: true
                title: "Popular"
                sectionCode: "popular"
                rows: Fixtures.sells("mixed")
            }
        }
    }
    GallerySample {
        label: "Grid, shops"
        // The landing page lays its tiles on colour: the caption is white.
        Rectangle {
            width: 372
            height: shopsTile.implicitHeight + 12
            color: "#1976D2"
            HomeSection {
                id: shopsTile
                x: 6
                y: 6
                width: 360
                grid: true
                title: "Shops"
                kind: "shop"
                rows: Fixtures.shops("some")
            }
        }
    }
    GallerySample {
        label: "Grid, loading"
        // The landing page lays its tiles on colour: the caption is white.
        Rectangle {
            width: 372
            height: loadingTile.implicitHeight + 12
            color: "#1976D2"
            HomeSection {
                id: loadingTile
                x: 6
                y: 6
                width: 360
                grid: true
                title: "Recently Added"
            }
        }
    }
    GallerySample {
        label: "Strip"
        HomeSection {
            width: 360
            title: "Recently Added"
            sectionCode: "new"
            stripColor: "green"
            rows: Fixtures.sells("mixed")
        }
    }
    GallerySample {
        label: "Strip, loading"
        HomeSection {
            width: 360
            title: "Promotions"
            placeholderTopPadding: 0
        }
    }
}
