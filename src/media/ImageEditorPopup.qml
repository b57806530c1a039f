import QtQuick
import QtQuick.Controls
import Quorvel.Media
import Quorvel.Records

// The editor is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids.
// qmllint disable unqualified

// The image editor over the whole window, on `photo`: `edited` hands on the
// photo it ends with. Closed otherwise (Escape), it hands nothing back.
Popup {
    id: popup

    property photo photo

    signal edited(photo photo)

    function finish(result: photo) {
        popup.close()
        popup.edited(result)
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
        sourceComponent: ImageEditor {
            photo: popup.photo
            onClosed: result => popup.finish(result)
        }
    }
}
