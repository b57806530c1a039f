pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The listings drawn by width and by the listing controller's style: a
// list, compact rows or a grid (2 columns on a phone, 3 on a tablet, and
// `desktopColumns` on a desktop, where every style is a grid). The end of
// the list asks for more; pulling it down past its top asks for a refresh.
Item {
    id: listing
    objectName: "sellsListing"

    property var sells: null
    property bool showImages: true
    // The promotion whose listings these are (none: no id).
    property promotion promotion
    property int desktopColumns: 6
    property real tabletImageHeight: 350
    // The tablet's list-tile style is a grid where the listing search has no rows.
    property bool tabletTiles: true
    readonly property string widthClass: width >= 1200 ? "desktop" : width >= 600 ? "tablet" : "phone"
    readonly property string form: widthClass === "desktop" ? "grid"
        : SellController.viewStyle === "list" ? "list"
        : SellController.viewStyle === "list-tile" && (widthClass === "phone" || tabletTiles) ? "tiles"
        : "grid"
    readonly property Flickable view: loader.item as Flickable

    signal endReached()
    signal pulled()

    BoundLoader {
        id: loader
        anchors.fill: parent
        sourceComponent: listing.form === "list" ? listForm : listing.form === "tiles" ? tilesForm : gridForm
    }
    Connections {
        target: listing.view
        function onMovementEnded() {
            if (listing.view.atYEnd)
                listing.endReached()
        }
        function onDragEnded() {
            if (listing.view.contentY < listing.view.originY - 70)
                listing.pulled()
        }
    }
    Component {
        id: gridForm
        SellGrid {
            objectName: "sellsListingGrid"
            sells: listing.sells
            promotion: listing.promotion
            showImages: listing.showImages
            crossAxisCount: listing.widthClass === "desktop" ? listing.desktopColumns : listing.widthClass === "tablet" ? 3 : 2
            imageHeight: listing.widthClass === "tablet" ? listing.tabletImageHeight : 100
        }
    }
    Component {
        id: listForm
        SellsList {
            objectName: "sellsListingList"
            sells: listing.sells
            promotion: listing.promotion
            showImages: listing.showImages
        }
    }
    Component {
        id: tilesForm
        SellsListTiles {
            objectName: "sellsListingTiles"
            sells: listing.sells
            promotion: listing.promotion
            showImages: listing.showImages
        }
    }
}
