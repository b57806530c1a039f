pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Tiles

// The home section "Recently Added": the newest listings, loaded once a run
// by the listing controller.
HomeSection {
    id: fresh
    objectName: "newSellsWidget"

    title: qsTr("Recently Added")
    placeholderTitle: qsTr("New arrivals")
    sectionCode: "new"
    viewType: "newsells_widget"
    stripColor: "green"
    rows: SellController.newSells
    alwaysTwoColumns: true
    onLoad: SellController.loadNewSells()
    dialog: Component {
        SectionDialog {
            title: qsTr("Recently Added")
            rows: SellController.newSells
            onSeeAll: fresh.openListingSearch()
        }
    }
}
