import QtQuick
import QtQuick.Controls

// The full-screen view of one picture, opened from a zoomable picture and
// gone when closed.
Popup {
    id: view
    objectName: "photoView"
    required property string photo
    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    onClosed: destroy()
    contentItem: PageSlot {
        url: "qrc:/Quorvel/Products/PhotoViewPage.qml"
        title: qsTr("Preview")
        properties: ({ "photo": view.photo, "photos": [], "host": view })
    }
}
