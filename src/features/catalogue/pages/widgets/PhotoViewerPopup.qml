pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// The photo viewer over the whole window, on `url` among `urls`; it goes
// away once closed.
Popup {
    id: popup

    property string url: ""
    property var urls: []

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
        properties: ({ "url": popup.url, "urls": popup.urls, "host": popup })
    }
}
