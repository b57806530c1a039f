import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets

// One picture of a home section's tile: the first three (index below 3) are
// tappable pictures on black with the row's reduction badge; the rest are
// plain pictures. `kind` says what the row is: "sell", "shop", "collection"
// or "category".
Item {
    id: tile
    objectName: "mosaicTile_" + index

    property int index: 0
    // Its place in the mosaic (-1: a cell of its own).
    property int mosaicPlace: -1
    property var record
    property string kind: "sell"
    // The badge's font size; 0 for the label's own.
    property real badgeSize: 0

    readonly property bool tappable: index < 3
    readonly property string picture: kind === "sell" ? record.getPhoto()
                                    : kind === "shop" ? record.image
                                    : kind === "collection" ? record.getPhotoUrl()
                                    : record.photo
    readonly property real percentage: kind === "sell" || kind === "collection" ? record.getReductionPercentage() : 0

    // What a screen reader calls it: the title of what it opens.
    readonly property string name: kind === "sell" ? record.getTitle()
                                  : kind === "category" ? record.name
                                  : record.title

    signal opened()

    function open() {
        if (kind === "sell")
            ListingClicks.openSell(tile, record)
        else if (kind === "shop")
            ListingClicks.shopClick(tile, record, true)
        else if (kind === "collection")
            ListingClicks.collectionClick(record)
        else
            ListingClicks.categoryClick(record, tile, [])
        tile.opened()
    }

    Rectangle {
        visible: tile.tappable
        anchors.fill: parent
        radius: 20
        color: "black"
        // Painted cut to the corners (the tappable picture widget is not
        // clipped); the tap is the tile's own.
        ImageWidgetNoEvent {
            anchors.fill: parent
            url: tile.picture
            borderRadius: 20
            errorWidget: missingPicture
        }
        MouseArea {
            objectName: "mosaicTap_" + tile.index
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: tile.name
            onClicked: tile.open()
        }
        LabelBadge {
            objectName: "mosaicBadge_" + tile.index
            visible: tile.percentage > 0 && tile.kind !== "category" && tile.kind !== "shop"
            x: 10
            y: 10
            text: TileRules.wholePercent(tile.percentage)
            fontSize: tile.badgeSize
        }
    }
    ImageWidgetNoEvent {
        visible: !tile.tappable
        anchors.fill: parent
        url: tile.picture
        borderRadius: 8
        outerCorner: tile.mosaicPlace <= 3 ? tile.mosaicPlace : -1
        errorWidget: missingPicture
    }

    Component {
        id: missingPicture
        MissingPicture {}
    }
}
