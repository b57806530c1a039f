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

    Rectangle {
        id: shape
        anchors.fill: parent
        radius: 5
        color: "#E0E0E0"
        visible: picture.status !== Image.Ready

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

    Image {
        id: picture
        visible: false
        source: placeholder.hasAsset ? placeholder.asset : ""
    }
    // The asset painted by hand so that the rounded corners hold with or
    // without graphics effects.
    Canvas {
        anchors.fill: parent
        visible: picture.status === Image.Ready
        onVisibleChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!visible)
                return
            ctx.beginPath()
            ctx.roundedRect(0, 0, width, height, 5, 5)
            ctx.clip()
            // Cover: the middle of the asset, scaled to fill the box.
            const w = picture.sourceSize.width
            const h = picture.sourceSize.height
            const scale = Math.max(width / w, height / h)
            const sw = width / scale
            const sh = height / scale
            ctx.drawImage(picture, (w - sw) / 2, (h - sh) / 2, sw, sh, 0, 0, width, height)
        }
    }
}
