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
// A holder that takes the result and asks for one picture (`count` 1) gets
// no product form: the picture opens in the image editor, and its "Done"
// hands the edited picture back through `pictureEdited`; leaving the editor
// otherwise hands nothing.
FileWidget {
    id: entry
    objectName: "newProductFromImage"

    property var shop: null
    property var collection: null
    property bool handlesSaved: false
    // The collection takes the saved product, and `started` follows the
    // form's opening: a holder that goes away then loses nothing.
    property bool collectionTakes: false
    property string iconName: "camera"
    property real iconSize: 24
    readonly property bool editsAndReturns: entry.handlesSaved && entry.count === 1

    signal saved(product record)
    signal started()
    signal pictureEdited(photo picture)

    count: 0
    onPicked: files => {
        if (files.length === 0)
            return
        if (!entry.editsAndReturns) {
            Shell.to(starter.start(files))
            entry.started()
            return
        }
        const picked = starter.picture(files)
        if (!picked.hasBytes)
            return
        if (editorLoader.status === Loader.Null) {
            editorLoader.source = "qrc:/Quorvel/Tiles/NewProductPictureEditor.qml"
            const made = editorLoader.item as NewProductPictureEditor
            made.edited.connect(entry.pictureEdited)
        }
        const editor = editorLoader.item as NewProductPictureEditor
        editor.edit(picked)
    }

    Icon {
        name: entry.iconName
        size: entry.iconSize
        color: entry.color
    }

    NewProductEntry {
        id: starter
        shop: entry.shop
        collection: entry.collection
        collectionTakes: entry.collectionTakes
        onSaved: record => {
            if (entry.collectionTakes)
                return
            if (entry.handlesSaved)
                entry.saved(record)
            else if (!(record.shopId > 0))
                collections.offer(record)
        }
    }
    CollectionOffer {
        id: collections
    }
    // Made at the first picture to edit, from its file: most entries never
    // edit one, and the editor's making would slow every page holding one.
    Loader {
        id: editorLoader
    }
}
