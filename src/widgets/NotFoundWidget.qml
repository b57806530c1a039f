import QtQuick
import Quorvel.Widgets

// The placeholder shown where a record has no picture or its picture cannot
// be loaded: the placeholder asset across the whole width, covering its box,
// corners rounded by 5. Where the asset is not part of the build, a drawn
// picture mark on grey stands in for it.
Item {
    id: placeholder
    objectName: "notFoundWidget"

    // The opaque colour the placeholder lies on, if any: its corners are
    // then drawn in it, and the renderer draws nothing beneath the picture.
    property color backdrop: "transparent"

    readonly property string asset: DrawnImages.asset
    readonly property string backdropKey: backdrop.a === 1 ? "/" + backdrop.toString().substring(1) : ""
    readonly property bool hasAsset: PageFiles.exists(asset)

    implicitWidth: 100
    implicitHeight: 100

    // Made only where the asset is missing or cannot be read, and hidden
    // while empty: even an empty item is a node of the scene, which the
    // software renderer walks whenever a list moves it.
    Loader {
        anchors.fill: parent
        visible: item !== null
        source: !placeholder.hasAsset || picture.status === Image.Error ? "NotFoundMark.qml" : ""
    }

    // One cached picture for every placeholder of this size.
    Image {
        id: picture
        objectName: "notFoundPicture"
        anchors.fill: parent
        visible: status === Image.Ready
        // Asked for once the box has its size, so it is drawn once, at that size.
        source: placeholder.hasAsset && width > 0 && height > 0 ? DrawnImages.placeholder + placeholder.backdropKey : ""
        sourceSize.width: width
        sourceSize.height: height
        // Drawn at its own size, so smoothing changes nothing but the cost:
        // a smoothed picture is drawn a row at a time, by several threads
        // once it is 96 rows or more, in each frame it is shown.
        smooth: false
    }
}
