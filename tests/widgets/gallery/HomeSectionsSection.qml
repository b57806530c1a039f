import QtQuick
import Quorvel
import QuorvelGallery

// The home sections as the landing page (grid) and the market page (strip)
// show them, full and while their lists are empty.
GalleryPage {
    title: "Home sections"

    GallerySample {
        label: "Grid, with the mosaic"
        HomeSection {
            width: 360
            grid: true
            title: "Popular"
            sectionCode: "popular"
            rows: Fixtures.sells("mixed")
        }
    }
    GallerySample {
        label: "Grid, shops"
        HomeSection {
            width: 360
            grid: true
            title: "Shops"
            kind: "shop"
            rows: Fixtures.shops("some")
        }
    }
    GallerySample {
        label: "Grid, loading"
        HomeSection {
            width: 360
            grid: true
            title: "Recently Added"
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
