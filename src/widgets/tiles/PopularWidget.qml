pragma ComponentBehavior: Bound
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
    dialog: Component {
        SectionDialog {
            title: qsTr("Popular")
            rows: SellController.popular
            trimTerm: true
            onEndReached: popularState.startMore()
            onSeeAll: popular.openListingSearch()
        }
    }

    PopularSection {
        id: popularState
    }
}
