import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets


// The delegates are made by views, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// them.
// qmllint disable unqualified

// The current collection's products (a bundle's own, or those its wishes
// name), with a search over their titles.
ColumnLayout {
    id: grid
    objectName: "collectionProductGrid"

    property int columns: 2
    property string term: ""

    spacing: 4

    TextField {
        objectName: "collectionProductsSearch"
        Layout.fillWidth: true
        Layout.margins: 8
        placeholderText: CollectionController.collectionHasShop ? qsTr("Search...") : qsTr("Search wishes...")
        onTextChanged: grid.term = text
    }

    GridView {
        id: view
        Layout.fillWidth: true
        Layout.fillHeight: true
        clip: true
        cellWidth: width / grid.columns
        cellHeight: cellWidth + 40
        model: CollectionController.collectionProducts.length >= 0 ? CollectionController.productsMatching(grid.term) : []
        delegate: Item {
            id: cell
            required property product modelData
            width: view.cellWidth
            height: view.cellHeight
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 4
                ImageWidget {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    url: cell.modelData.getPhotoUrl()
                    // How many of it the collection holds; its owner changes it.
                    QuantityWidget {
                        anchors.left: parent.left
                        anchors.bottom: parent.bottom
                        anchors.margins: 4
                        product: cell.modelData
                        collection: CollectionController.collection
                        onChanged: updated => CollectionController.collection = updated
                    }
                }
                Label {
                    Layout.fillWidth: true
                    text: cell.modelData.title
                    elide: Text.ElideRight
                }
            }
        }
        Label {
            anchors.centerIn: parent
            visible: view.count === 0
            text: qsTr("No products yet")
            opacity: 0.6
        }
    }
}
