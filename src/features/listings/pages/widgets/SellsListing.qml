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
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: gridForm
        SellGrid {
            id: bodyRoot
            readonly property SellsListing host: listing as SellsListing // qmllint disable unqualified
            objectName: "sellsListingGrid"
            sells: bodyRoot.host.sells
            promotion: bodyRoot.host.promotion
            showImages: bodyRoot.host.showImages
            crossAxisCount: bodyRoot.host.widthClass === "desktop" ? bodyRoot.host.desktopColumns : bodyRoot.host.widthClass === "tablet" ? 3 : 2
            imageHeight: bodyRoot.host.widthClass === "tablet" ? bodyRoot.host.tabletImageHeight : 100
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: listForm
        SellsList {
            id: bodyRoot1
            readonly property SellsListing host: listing as SellsListing // qmllint disable unqualified
            objectName: "sellsListingList"
            sells: bodyRoot1.host.sells
            promotion: bodyRoot1.host.promotion
            showImages: bodyRoot1.host.showImages
        }
    }
    // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
    // linter cannot follow the file's ids in here: those lines switch it off.
    Component {
        id: tilesForm
        SellsListTiles {
            id: bodyRoot2
            readonly property SellsListing host: listing as SellsListing // qmllint disable unqualified
            objectName: "sellsListingTiles"
            sells: bodyRoot2.host.sells
            promotion: bodyRoot2.host.promotion
            showImages: bodyRoot2.host.showImages
        }
    }
}
