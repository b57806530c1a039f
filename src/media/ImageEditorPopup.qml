import QtQuick
import QtQuick.Controls
import Quorvel.Media
import Quorvel.Records

// The image editor over the whole window, on `photo`, made only while it
// shows. "Done" tells edited(photo); the editing's end (Done or Cancel)
// tells finished(photo) with the photo as it then stands and closes it.
// Closed otherwise (Escape), it tells nothing.
Popup {
    id: popup

    property photo photo

    signal edited(photo photo)
    signal finished(photo photo)

    // Opens the editor on `picked`.
    function edit(picked) {
        photo = picked
        open()
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Loader {
        anchors.fill: parent
        active: popup.visible
        // Unbound (Qt 6.4's loaders and sheets cannot build bound components), the
        // linter cannot follow the file's ids in here: those lines switch it off.
        sourceComponent: ImageEditor {
            photo: popup.photo // qmllint disable unqualified
            onDone: photo => popup.edited(photo)
            onClosed: photo => {
                popup.close()
                popup.finished(photo)
            }
        }
    }
}
