pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// Collections as full cards, one below the other, built as they scroll into
// view, with the open-a-shop banner before rows 0, 5, 10…; the last card has
// 73 of space under it.
ListView {
    id: collectionsList
    objectName: "collectionsList"

    // A RecordListModel of collections.
    property alias collections: collectionsList.model
    // The page showing the list, for the banner.
    property string page: ""

    // A card's pickers changed this collection's products or wishes.
    signal collectionChanged(collection updated)

    delegate: Column {
        id: row
        required property collection record
        required property int index
        width: collectionsList.width
        BannerWidget {
            visible: row.index % 5 === 0
            width: parent.width
            page: collectionsList.page
            stacked: false
        }
        CollectionWidget {
            width: parent.width
            collection: row.record
            onProductsChanged: updated => collectionsList.collectionChanged(updated)
        }
        Item {
            width: 1
            height: row.index === collectionsList.count - 1 ? 73 : 0
        }
    }
}
