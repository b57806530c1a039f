pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// A picture of the photo viewer on black, fitted at first; pinched to zoom
// (no upper limit), dragged to pan, turned with two fingers. Its id is no
// name ImageWidget has as a property of its own.
Item {
    id: zoomBox
    property string source: ""
    property bool cached: false
    clip: true
    Rectangle { anchors.fill: parent; color: "black" }
    Item {
        id: holder
        // Not anchored, so that the handlers can move it. As a page goes,
        // its size changes once more after the parent has gone (the root's
        // id and this parent read null then): nothing to follow.
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        ImageWidget {
            objectName: "zoomedPicture"
            anchors.fill: parent
            visible: zoomBox.cached
            url: zoomBox.cached ? zoomBox.source : ""
            fit: Image.PreserveAspectFit
            borderRadius: 0
            zoomable: false
            // Pinched, dragged and turned by the handlers around it.
            tappable: false
        }
        Image {
            anchors.fill: parent
            visible: !zoomBox.cached
            source: zoomBox.cached ? "" : zoomBox.source
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            cache: false
        }
        PinchHandler {
            minimumScale: 1
            maximumScale: 1e9
        }
        DragHandler {
            enabled: holder.scale > 1
        }
    }
}
