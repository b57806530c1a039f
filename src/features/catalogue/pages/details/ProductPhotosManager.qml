pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Media
import Quorvel.Products
import Quorvel.Widgets

// The product's photos and videos: taken with the camera, picked from the
// files, captioned, reordered and edited. Every change becomes the product's
// photos at once; the new and edited pictures go with the product's save.
ColumnLayout {
    id: sheet
    objectName: "productPhotosManager"

    ProductDetails {
        id: details
        controller: ProductController
    }

    PhotosManagerWidget {
        id: manager
        Layout.fillWidth: true
        Layout.margins: 12
        photos: details.photos
        tileWidth: 130
        tileHeight: 130
        canEdit: details.owner
        opensEditor: true
        onChanged: details.takePhotos(manager.manager)
        onEditorRequested: (photos, start) => {
            editor.photos = photos
            editor.start = start
            editor.open()
        }
    }

    // The photo editor over the whole window; each list it gives back goes
    // to the manager, which reports it as a change.
    Popup {
        id: editor
        objectName: "productPhotosEditor"
        property var photos: []
        property int start: 0
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        modal: true
        padding: 0
        BoundLoader {
            anchors.fill: parent
            active: editor.visible
            sourceComponent: PhotosEditor {
                photos: editor.photos
                index: editor.start
                // Over the product page, not a route of its own: ending
                // closes the popup and leaves the page where it is.
                popOnDone: false
                onChanged: list => manager.takeEditorList(list)
                onDone: list => {
                    manager.takeEditorList(list)
                    editor.close()
                }
            }
        }
    }
}
