pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A collection its editor tapped on a wide window: its card in a sheet 70 %
// of the window high, with the shop's contact card when the shop is known.
// "View" opens the collection's page on the current collection.
BottomSheet {
    id: sheet
    objectName: "collectionSheet"

    property shop shop
    property bool hasShop: false
    // The wish the collection is shown through (0: none).
    property double wishId: 0

    readonly property collection current: CollectionController.collection
    readonly property bool knowsShop: sheet.hasShop || CollectionController.collectionHasShop

    title: current.title
    viewTitle: qsTr("View")
    hasViewAction: true
    initialChildSize: 0.7
    onClosed: sheet.destroy()

    // The collection's page, with what is known of it.
    onViewClicked: ListingClicks.viewCollectionPage(sheet.wishId)

    content: Component {
        Column {
            width: parent ? parent.width : 0
            spacing: 12
            CollectionWidget {
                width: parent.width
                collection: sheet.current
                shop: sheet.hasShop ? sheet.shop : CollectionController.collectionShop
                hasShop: sheet.knowsShop
                bottomSheet: true
                imageHeight: 240
            }
            ContactUsWidget {
                objectName: "collectionSheetContact"
                visible: sheet.knowsShop
                width: parent.width
                shop: sheet.hasShop ? sheet.shop : CollectionController.collectionShop
                message: qsTr("I saw your collection *@title* on Quorvel @link").replace("@title", sheet.current.title)
                    .replace("@link", CollectionController.shareLink(sheet.current))
            }
        }
    }
}
