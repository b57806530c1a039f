import QtQuick
import Quorvel

// The placeholder shown where a record has no picture or its picture cannot
// be loaded: the placeholder asset across the whole width, covering its box,
// corners rounded by 5. Where the asset is not part of the build, a drawn
// picture mark on grey stands in for it.
Item {
    id: placeholder
    objectName: "notFoundWidget"

    readonly property string asset: "qrc:/Quorvel/assets/images/product_place_holder.png"
    readonly property bool hasAsset: PageFiles.exists(asset)

    implicitWidth: 100
    implicitHeight: 100

    // Made only where the asset is missing or cannot be read.
    Loader {
        anchors.fill: parent
        active: !placeholder.hasAsset || picture.status === Image.Error
        sourceComponent: Rectangle {
            radius: 5
            color: "#E0E0E0"

            // A landscape with a sun: the usual sign for "a picture goes here".
            Canvas {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) * 0.5
                height: width
                onWidthChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    const s = width
                    ctx.fillStyle = "#9E9E9E"
                    ctx.beginPath()
                    ctx.arc(s * 0.72, s * 0.28, s * 0.12, 0, 2 * Math.PI)
                    ctx.fill()
                    ctx.beginPath()
                    ctx.moveTo(0, s * 0.9)
                    ctx.lineTo(s * 0.35, s * 0.4)
                    ctx.lineTo(s * 0.6, s * 0.72)
                    ctx.lineTo(s * 0.75, s * 0.55)
                    ctx.lineTo(s, s * 0.9)
                    ctx.closePath()
                    ctx.fill()
                }
            }
        }
    }

    // One cached picture for every placeholder of this size.
    Image {
        id: picture
        anchors.fill: parent
        visible: status === Image.Ready
        // Asked for once the box has its size, so it is drawn once, at that size.
        source: placeholder.hasAsset && width > 0 && height > 0 ? DrawnImages.placeholder : ""
        sourceSize.width: width
        sourceSize.height: height
    }
}
