pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Tiles

// The home section "Promotions": the listings of the server's promotion
// section, asked again at every insertion; the grid form shows them all.
HomeSection {
    id: promotions
    objectName: "promotionsWidget"

    title: qsTr("Promotions")
    sectionCode: "promotion"
    viewType: "promotions_widget"
    stripColor: "#FF4081"
    rows: SellController.promotions
    tileLimit: -1
    placeholderTopPadding: 0
    onLoad: SellController.loadPromotions()
    dialog: Component {
        SectionDialog {
            title: qsTr("Promotions")
            rows: SellController.promotions
            onSeeAll: promotions.openListingSearch()
        }
    }
}
