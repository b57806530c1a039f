import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A photo covering its box with rounded corners, on an opaque backdrop: the
// photo is decoded at the box's size and its corners covered by a picture of
// them in the backdrop's colour (DrawnImages.corners), drawn once and
// shared, so a box made at each scan holds two pictures where a clipping
// canvas would be made and painted for it. Without a photo, or when it
// cannot be loaded, the placeholder (its corners in the backdrop too); while
// it downloads, a spinner.
Item {
    id: picture
    objectName: "roundedPicture"

    property string url: ""
    property bool loadImage: true
    property real radius: 5
    // The opaque colour the picture lies on.
    required property color backdrop

    // A record's stand-in for a picture it has not ("null", or "#kind-id"
    // for an item of a kind without one) is no address.
    readonly property string address: {
        const text = url.trim()
        return !loadImage || text === "null" || text.startsWith("#") ? "" : text
    }
    readonly property bool failed: address.length === 0 || photo.status === Image.Error
    readonly property bool ready: !failed && photo.status === Image.Ready
    readonly property bool loading: !failed && !ready

    implicitWidth: 50
    implicitHeight: 50

    Image {
        id: photo
        objectName: "roundedPhoto"
        anchors.fill: parent
        visible: picture.ready
        source: picture.address
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        sourceSize.width: picture.width
        sourceSize.height: picture.height
    }
    Image {
        objectName: "roundedCorners"
        anchors.fill: parent
        visible: picture.ready
        source: picture.ready && picture.width > 0 && picture.height > 0
                ? DrawnImages.corners(picture.backdrop, picture.radius) : ""
        sourceSize.width: picture.width
        sourceSize.height: picture.height
        // Drawn at its own size: smoothing would change nothing but the cost.
        smooth: false
    }
    NotFoundWidget {
        anchors.fill: parent
        visible: picture.failed
        backdrop: picture.backdrop
    }
    BoundLoader {
        anchors.centerIn: parent
        width: Math.min(picture.width, 50)
        height: Math.min(picture.height, 50)
        active: picture.loading
        sourceComponent: BusyIndicator {
            objectName: "roundedPictureSpinning"
            padding: 0
            running: visible
        }
    }
}
