pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A category's tile: its picture and its most popular listings (one page,
// of one shop when given, asked once when the tile is first shown). A tap on
// the card opens the category; the first two listings open themselves.
GridContainer {
    id: tile
    objectName: "categoryGrid"

    property category category
    property shop shop

    readonly property int sellCount: listings.sells.count
    readonly property var sells: listings.sells.values
    // What a cell reads while it has no listing of its own: the category's
    // own picture, and a cell whose index is being set or whose listing has
    // just gone (its loader hands it the index after making it, and the list
    // shrinks before the cell count does).
    property sell noListing

    caption: category.name
    columns: sellCount > 1 ? 2 : 1
    cellCount: 1 + sellCount
    content: listings.loading ? loadingLook : null
    onTapped: ListingClicks.categoryClick(tile.category, tile, tile.sells)

    CategoryGridModel {
        id: listings
        category: tile.category
        shop: tile.shop
    }
    Component.onCompleted: listings.start()

    Component {
        id: loadingLook
        Item {
            implicitWidth: tile.width - 16
            implicitHeight: tile.width - 16
            ImageWidgetNoEvent {
                anchors.fill: parent
                url: tile.category.photo
                borderRadius: 8
                errorWidget: missingPicture
            }
            GridViewPlaceholder {
                anchors.fill: parent
                cellHeight: 40
            }
        }
    }
    cell: Component {
        Item {
            id: cellItem
            property int index: 0
            property int mosaicPlace: -1
            // The category's own picture first, then its listings.
            readonly property sell row: index > 0 && index <= tile.sells.length ? tile.sells[index - 1] : tile.noListing
            Rectangle {
                anchors.fill: parent
                radius: 20
                color: "black"
                visible: cellItem.index <= 2
                // Painted cut to the corners (the tappable picture widget is
                // not clipped); the tap is the cell's own.
                ImageWidgetNoEvent {
                    anchors.fill: parent
                    url: cellItem.index === 0 ? tile.category.photo : cellItem.row.getPhoto()
                    borderRadius: 20
                    errorWidget: missingPicture
                }
                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: cellItem.index === 0 ? tile.category.name : cellItem.row.getTitle()
                    onClicked: cellItem.index === 0 ? ListingClicks.categoryClick(tile.category, cellItem, tile.sells)
                                                    : ListingClicks.openSell(cellItem, cellItem.row)
                }
                LabelBadge {
                    visible: cellItem.index > 0 && cellItem.row.reduction > 0
                    x: 10
                    y: 10
                    text: cellItem.index > 0 ? TileRules.wholePercent(cellItem.row.getReductionPercentage()) : ""
                    fontSize: tile.sellCount > 1 ? 9 : 0
                }
            }
            ImageWidgetNoEvent {
                visible: cellItem.index > 2
                anchors.fill: parent
                url: cellItem.index > 2 ? cellItem.row.getPhoto() : ""
                borderRadius: 8
                outerCorner: cellItem.mosaicPlace <= 3 ? cellItem.mosaicPlace : -1
                errorWidget: missingPicture
            }
        }
    }

    // A picture that cannot be had: the image icon.
    Component {
        id: missingPicture
        MissingPicture {}
    }
}
