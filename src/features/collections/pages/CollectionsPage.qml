pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets


// "/collections": the collection listing, one card a page on a phone, the
// wide layout from tablet widths. Its rows and paging live in
// CollectionController, so a page opened again shows what was loaded.
Page {
    id: page
    objectName: "collectionsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string section: String(page.routeParams["section"] || "")
    readonly property bool phone: page.width < 600

    Component.onCompleted: CollectionController.loadCollections(page.section)

    header: CollectionsBar {
        section: page.section
    }

    BoundLoader {
        anchors.fill: parent
        sourceComponent: page.phone ? phoneLayout : wideLayout
    }

    Component {
        id: phoneLayout
        ListView {
            id: pages
            objectName: "collectionPages"
            clip: true
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            model: CollectionController.collections
            delegate: CollectionTile {
                id: tile
                required property collection record
                // As the page goes, the view's id is let go before its rows:
                // then there is nothing to size them by.
                width: pages ? pages.width : 0
                height: pages ? pages.height : 0
                collection: tile.record
                hasShop: TileRules.collectionHasShop(tile.record)
                shop: TileRules.collectionShop(tile.record)
            }
            footer: pagesFoot.view
            ViewPart {
                id: pagesFoot
                part: LoadingPage {
                    width: pages.width
                    height: pages.height
                }
            }
            onAtYEndChanged: {
                if (atYEnd && !CollectionController.loading)
                    CollectionController.loadCollections()
            }
            // Pulled down past its top: a signed-in user's list starts again.
            onDragEnded: {
                if (contentY < -80)
                    CollectionController.refreshCollections()
            }
        }
    }

    Component {
        id: wideLayout
        CollectionsPageBig {
            section: page.section
        }
    }
}
