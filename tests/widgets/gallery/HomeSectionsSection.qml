import QtQuick
import Quorvel.Tiles
import QuorvelGallery

// The home sections as the landing page (grid) and the market page (strip)
// show them, full and while their lists are empty. The listings carry
// reductions (10 % and 12.5 %) and a rating, for the badges and the review
// line.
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
                rows: Fixtures.sells("home")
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
            rows: Fixtures.sells("home")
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
    GallerySample {
        label: "Grid, top collections"
        Rectangle {
            width: 372
            height: collectionsTile.implicitHeight + 12
            color: "#1976D2"
            HomeSection {
                id: collectionsTile
                x: 6
                y: 6
                width: 360
                grid: true
                title: "Popular Collections"
                kind: "collection"
                tileLimit: -1
                rows: Fixtures.collections("top")
            }
        }
    }
    GallerySample {
        label: "Grid, top categories"
        Rectangle {
            width: 372
            height: categoriesTile.implicitHeight + 12
            color: "#1976D2"
            HomeSection {
                id: categoriesTile
                x: 6
                y: 6
                width: 360
                grid: true
                title: "Categories"
                kind: "category"
                tileLimit: -1
                rows: Fixtures.categories("top")
            }
        }
    }
    GallerySample {
        label: "Strip, top collections (price 0: no tag)"
        HomeSection {
            id: collectionsStrip
            width: 360
            title: "Popular Collections"
            kind: "collection"
            rows: Fixtures.collections("top")
            strip: Component {
                SideGrid {
                    width: collectionsStrip.width - 16
                    title: collectionsStrip.title
                    rows: collectionsStrip.rows
                    kind: "collection"
                }
            }
        }
    }
    GallerySample {
        label: "Strip, top categories"
        HomeSection {
            id: categoriesStrip
            width: 360
            title: "Categories"
            kind: "category"
            rows: Fixtures.categories("top")
            strip: Component {
                SideGrid {
                    width: categoriesStrip.width - 16
                    title: categoriesStrip.title
                    rows: categoriesStrip.rows
                    kind: "category"
                }
            }
        }
    }
    GallerySample {
        label: "CategoryGrid, no listings (the server is out of reach)"
        Rectangle {
            width: 192
            height: categoryTile.implicitHeight + 12
            color: "#1976D2"
            CategoryGrid {
                id: categoryTile
                x: 6
                y: 6
                width: 180
                category: Fixtures.record("category", "bags")
            }
        }
    }
    GallerySample {
        label: "See-all dialog of a listing section (over its dark barrier)"
        Rectangle {
            width: 372
            height: seeAll.implicitHeight
            color: "#555555"
            SectionDialog {
                id: seeAll
                width: 372
                title: "Popular"
                rows: Fixtures.sells("home")
                trimTerm: true
                frameHeight: 760
            }
        }
    }
}
