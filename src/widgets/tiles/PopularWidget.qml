import QtQuick
import Quorvel.Tiles

// The home section "Popular": the listings the server ranks popular, loaded
// by the section itself (page 1 of 9) unless the listing controller already
// holds them; the see-all dialog pages on from the section's paging record.
HomeSection {
    id: popular
    objectName: "popularWidget"

    // The section's paging record: page 1 of 8 until its first load.
    readonly property real page: popularState.page
    readonly property real perPage: popularState.perPage

    title: qsTr("Popular")
    sectionCode: "popular"
    viewType: "popular_widget"
    rows: SellController.popular
    alwaysTwoColumns: true
    onLoad: popularState.start()
    onDialogOpened: popularState.startMore()
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    dialog: Component {
        SectionDialog {
            title: qsTr("Popular")
            rows: SellController.popular
            trimTerm: true
            onEndReached: popularState.startMore() // qmllint disable unqualified
            onSeeAll: popular.openListingSearch() // qmllint disable unqualified
        }
    }

    PopularSection {
        id: popularState
    }
}
