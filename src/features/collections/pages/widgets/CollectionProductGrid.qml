pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets


// The current collection's products (a bundle's own, or those its wishes
// name) as small product tiles with the quantity the collection holds,
// searched by their titles.
FilterGridsWidget {
    id: grid
    objectName: "collectionProductGrid"

    property int columns: 2

    crossAxisCount: grid.columns
    listHeight: Math.max(0, grid.height - 60)
    searchLabel: CollectionController.collectionHasShop ? qsTr("Search...") : qsTr("Search wishes...")
    items: CollectionController.collectionProducts
    itemBuilder: Component {
        ProductTileWidget {
            property product modelData
            property int index
            property bool selected
            objectName: "collectionProductTile_" + index
            small: true
            product: modelData
            collection: CollectionController.collection
            hasCollection: true
            showQuantity: true
            imageHeight: 150
            onQuantityChanged: updated => CollectionController.collection = updated
        }
    }
    Label {
        anchors.centerIn: parent
        visible: grid.visibleItems.length === 0
        text: qsTr("No products yet")
        opacity: 0.6
    }
}
