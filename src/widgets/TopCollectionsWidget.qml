import QtQuick
import Quorvel

// The dialog's content is made by the dialog's loader, which on this Qt
// cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into it.
// qmllint disable unqualified

// The home section "Popular Collections": the server's top collections
// (the kept ones show at once); the strip form is a grid that scrolls
// sideways, two rows of collection cells.
HomeSection {
    id: topCollections
    objectName: "topCollectionsWidget"

    title: qsTr("Popular Collections")
    sectionCode: "top"
    kind: "collection"
    viewType: "popular_collection_widget"
    rows: SellController.topCollections
    tileLimit: -1
    onLoad: SellController.loadTopCollections()
    dialog: Component {
        SectionDialog {
            title: qsTr("Popular Collections")
            rows: SellController.topCollections
            kind: "collection"
            aspectRatio: 0.9
            onSeeAll: topCollections.openListingSearch()
        }
    }
    strip: Component {
        SideGrid {
            width: topCollections.width - 16
            title: topCollections.title
            rows: topCollections.rows
            kind: "collection"
            onSeeAll: topCollections.openListingSearch()
        }
    }
}
