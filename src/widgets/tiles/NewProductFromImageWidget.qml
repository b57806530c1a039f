import QtQuick
import QtQuick.Controls.Material
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The new-product entry from pictures: the pictures picked (one or, with a
// `count` other than 1, several) open a product form holding them, of
// `shop` and `collection` when given. `saved` follows the form's save of
// that product when the holder takes it (`handlesSaved`); otherwise a saved
// product of no shop is offered to one of the person's collections.
FileWidget {
    id: entry
    objectName: "newProductFromImage"

    property var shop: null
    property var collection: null
    property bool handlesSaved: false

    signal saved(product record)

    count: 0
    onPicked: files => {
        if (files.length > 0)
            Shell.to(starter.start(files))
    }

    Icon {
        name: "camera"
        color: entry.color
    }

    NewProductEntry {
        id: starter
        shop: entry.shop
        collection: entry.collection
        onSaved: record => {
            if (entry.handlesSaved)
                entry.saved(record)
            else if (!(record.shopId > 0))
                collections.offer(record)
        }
    }
    CollectionOffer {
        id: collections
    }
}
