pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Collections
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// One collection in a grid of collections: a mosaic of up to seven of its
// products' pictures under its title (three large ones, then four small
// ones in the fourth place). A tap opens its products; a tap on a large
// picture opens the collection too with `opensCollection`, else that product.
GridContainer {
    id: card
    objectName: "collectionGrid"

    property collection collection
    property bool opensCollection: false
    // The wish through which the collection is shown, passed on when it opens.
    property wish wish
    property bool hasWish: false

    readonly property var products: CollectionViews.shownProducts(card.collection, 7)

    function openCollection() {
        console.debug("collection click " + card.products.length)
        ListingClicks.collectionClick(card, card.collection, true, undefined, card.hasWish ? card.wish : undefined)
    }

    caption: card.collection.title
    columns: card.products.length > 1 ? 2 : 1
    content: card.products.length === 0 ? placeholder : null
    cell: picture
    cellCount: card.products.length
    onTapped: card.openCollection()

    Component {
        id: placeholder
        GridViewPlaceholder {
            objectName: "collectionGridPlaceholder"
            cellHeight: 60
        }
    }

    Component {
        id: picture
        Rectangle {
            id: place
            property int index: -1
            property int mosaicPlace: -1
            readonly property bool large: place.index >= 0 && place.index < 3
            readonly property product record: place.index >= 0 ? card.products[place.index] : CollectionViews.noProduct()
            objectName: "collectionGridPicture" + place.index
            color: place.large ? "black" : "transparent"
            radius: place.large ? 12 : 4
            clip: true
            ImageWidgetNoEvent {
                anchors.fill: parent
                url: place.record.getPhotoUrl()
                outerCorner: place.mosaicPlace <= 3 ? place.mosaicPlace : -1
            }
            LabelBadge {
                objectName: "collectionGridReduction"
                visible: place.large && text !== ""
                x: 10
                y: 10
                text: CollectionViews.reductionLabel(place.record)
                fontSize: card.products.length >= 2 ? 9 : 0
            }
            MouseArea {
                anchors.fill: parent
                enabled: place.large
                onClicked: {
                    if (card.opensCollection)
                        card.openCollection()
                    else
                        ListingClicks.productClick(place, place.record, TileRules.noCollection())
                }
            }
        }
    }
}
