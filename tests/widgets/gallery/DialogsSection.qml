import QtQuick
import Quorvel.Tiles
import QuorvelGallery

// A listing section's see-all dialog, opened over its page: three listings
// a row, the grid taking the height the window leaves it.
GalleryPage {
    title: "Dialogs"

    GallerySample {
        label: "See-all dialog of the popular listings"
        Rectangle {
            width: 372
            height: popular.implicitHeight + 12
            color: "#1976D2"
            HomeSection {
                id: popular
                x: 6
                y: 6
                width: 360
                grid: true
                title: "Popular"
                sectionCode: "popular"
                rows: Fixtures.sells("home")
                dialog: Component {
                    SectionDialog {
                        title: "Popular"
                        rows: Fixtures.sells("home")
                        trimTerm: true
                    }
                }
            }
        }
    }
    // Opened once the page has its size, by a timer the page owns.
    Timer {
        interval: 50
        running: true
        onTriggered: popular.openDialog()
    }
}
