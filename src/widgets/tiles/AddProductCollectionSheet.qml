pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// A saved product put into one of the person's collections: "Select or
// create a collection." over their collections (asked for as it opens); a
// pick puts their own product in, or copies another person's into their
// catalogue with that collection, and closes; "Add a new collection" opens
// the collection form, and the collection saved there takes the product the
// same way.
BottomSheet {
    id: sheet
    objectName: "addProductCollectionSheet"

    property product product

    function openFor(record: product) {
        sheet.product = record
        CollectionController.loadMyCollections()
        sheet.open()
    }

    title: qsTr("Select or create a collection.")
    initialChildSize: 0.6
    content: Component {
        Column {
            width: parent ? parent.width : 0
            ItemDelegate {
                objectName: "addNewCollection"
                width: parent.width
                text: qsTr("Add a new collection")
                icon.source: DrawnImages.icon("plus", Themes.primary)
                onClicked: {
                    sheet.close()
                    ProductController.putInNewCollection(sheet.product)
                }
            }
            Repeater {
                model: CollectionController.myCollections
                delegate: ItemDelegate {
                    id: row
                    required property collection record
                    objectName: "pickCollection_" + CollectionController.idOf(row.record)
                    width: parent.width
                    text: Helpers.asLabel(row.record.title)
                    onClicked: {
                        sheet.close()
                        ProductController.putInCollection(row.record, sheet.product)
                    }
                }
            }
            BusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: CollectionController.loadingMyCollections
                visible: running
            }
        }
    }
}
