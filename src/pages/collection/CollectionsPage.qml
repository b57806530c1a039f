import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Products
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets


// The delegates are made by views, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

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

    Loader {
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
                required property collection record
                width: pages.width
                height: pages.height
                collection: record
                hasShop: TileRules.collectionHasShop(record)
                shop: TileRules.collectionShop(record)
            }
            footer: LoadingPage {
                width: pages.width
                height: pages.height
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
