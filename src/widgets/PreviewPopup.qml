import QtQuick
import QtQuick.Controls
import Quorvel.Records

// The full-screen preview of one media record (its video played, else its
// picture, with its description) over the whole window; it goes away once
// closed. Made with createObject and opened at once.
Popup {
    id: view
    objectName: "previewPopup"

    property photo photo

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    onClosed: destroy()
    contentItem: PageSlot {
        url: "qrc:/Quorvel/Products/PreviewPage.qml"
        title: qsTr("Preview")
        properties: ({ "photo": view.photo, "host": view })
    }
}
