pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Ai
import Quorvel.Media
import Quorvel.Widgets

// "Generate content": fills a shop's product from its photos. The first
// candidate found is applied at once; with several, the options page opens
// over the page. It works on the current product, and each change becomes
// the current product.
Item {
    id: finder
    objectName: "productsFinder"

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ProductFinderModel {
        id: model
        onOptionsRequested: options.open()
        onPhotosRequested: list => {
            photoChoice.photos = list
            photoChoice.answered = false
            photoChoice.open()
        }
    }

    Button {
        id: button
        objectName: "generateContent"
        // Read, not drawn: the content item draws it.
        text: qsTr("Generate content")
        highlighted: true
        onClicked: model.generate()
        contentItem: Row {
            spacing: 4
            BusyIndicator {
                visible: model.busy
                running: model.busy
                width: 20
                height: 20
            }
            Icon {
                name: "flash"
                color: "#E91E63"
                size: 20
            }
            Label {
                text: qsTr("Generate content")
                color: "white"
            }
        }
    }

    Popup {
        id: options
        objectName: "finderOptions"
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        OptionsPage {
            anchors.fill: parent
            finder: model
            onLeave: options.close()
        }
    }

    // The photos of a variant or product made of a candidate: the editor
    // opens on copies of the product's, the last one shown. Closed without
    // "Done", the model keeps what it has.
    Popup {
        id: photoChoice
        objectName: "finderPhotos"
        property var photos: []
        property bool answered: false
        parent: Overlay.overlay
        x: 0
        y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        modal: true
        closePolicy: Popup.CloseOnEscape
        onClosed: {
            if (!answered)
                model.keepPhotos()
        }
        BoundLoader {
            anchors.fill: parent
            active: photoChoice.visible
            sourceComponent: PhotosEditor {
                heading: qsTr("Photos")
                listKey: "product-photos"
                photos: photoChoice.photos
                index: Math.max(0, photoChoice.photos.length - 1)
                popOnDone: false
                onDone: list => {
                    photoChoice.answered = true
                    model.takePhotos(list)
                    photoChoice.close()
                }
            }
        }
    }
}
