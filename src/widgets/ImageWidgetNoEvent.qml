pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

Item {
    id: widget
    objectName: "imageWidgetNoEvent"

    enum Shape { Rectangle, Circle }

    property string url: ""
    property int shape: ImageWidgetNoEvent.Rectangle
    property Component errorWidget: null
    property real borderRadius: 5
    // The corner that is an outer corner of a mosaic (0 top left, 1 top
    // right, 2 bottom left, 3 bottom right; -1 none), rounded by
    // `outerRadius` instead of `borderRadius`.
    property int outerCorner: -1
    property real outerRadius: 20
    property int fit: Image.PreserveAspectCrop
    property bool loadImage: true

    // A record's stand-in for a picture it has not ("null", or "#kind-id"
    // for an item of a kind without one) is no address.
    readonly property string address: {
        const text = url.trim()
        return !loadImage || text === "null" || text.startsWith("#") ? "" : text
    }
    readonly property bool failed: address.length === 0 || picture.status === Image.Error
    readonly property bool ready: !failed && picture.status === Image.Ready
    readonly property bool loading: !failed && !ready

    // The ring's value: the share downloaded while the total is known and
    // not yet exceeded, else -1 for a ring that turns without a value.
    function ringValue(progress: real): real {
        return progress > 0 && progress <= 1 ? progress : -1
    }
    readonly property real ring: ringValue(picture.progress)

    implicitWidth: 50
    implicitHeight: 50

    Image {
        id: picture
        visible: false
        source: widget.address
        asynchronous: true
    }

    Canvas {
        id: painted
        objectName: "imagePainted"
        anchors.fill: parent
        visible: widget.ready
        onVisibleChanged: requestPaint()
        onWidthChanged: requestPaint()
        onHeightChanged: requestPaint()
        Connections {
            target: widget
            function onShapeChanged() { painted.requestPaint() }
            function onFitChanged() { painted.requestPaint() }
            function onBorderRadiusChanged() { painted.requestPaint() }
            function onOuterCornerChanged() { painted.requestPaint() }
        }
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            if (!visible || width <= 0 || height <= 0)
                return
            ctx.beginPath()
            if (widget.shape === ImageWidgetNoEvent.Circle) {
                const r = Math.min(width, height) / 2
                ctx.arc(width / 2, height / 2, r, 0, 2 * Math.PI)
            } else {
                const radius = corner => Math.min(widget.outerCorner === corner ? widget.outerRadius : widget.borderRadius,
                                                  width / 2, height / 2)
                const tl = radius(0)
                const tr = radius(1)
                const bl = radius(2)
                const br = radius(3)
                ctx.moveTo(tl, 0)
                ctx.lineTo(width - tr, 0)
                ctx.arcTo(width, 0, width, tr, tr)
                ctx.lineTo(width, height - br)
                ctx.arcTo(width, height, width - br, height, br)
                ctx.lineTo(bl, height)
                ctx.arcTo(0, height, 0, height - bl, bl)
                ctx.lineTo(0, tl)
                ctx.arcTo(0, 0, tl, 0, tl)
                ctx.closePath()
            }
            ctx.clip()
            const w = picture.sourceSize.width
            const h = picture.sourceSize.height
            if (w <= 0 || h <= 0)
                return
            if (widget.fit === Image.Stretch) {
                ctx.drawImage(picture, 0, 0, width, height)
            } else if (widget.fit === Image.PreserveAspectFit) {
                const s = Math.min(width / w, height / h)
                ctx.drawImage(picture, (width - w * s) / 2, (height - h * s) / 2, w * s, h * s)
            } else {
                // Cover: the middle of the picture, scaled to fill the box.
                // The part taken lies within the picture: the division can
                // give a hair more than its side, which the canvas refuses.
                const s = Math.max(width / w, height / h)
                const sw = Math.min(w, width / s)
                const sh = Math.min(h, height / s)
                ctx.drawImage(picture, (w - sw) / 2, (h - sh) / 2, sw, sh, 0, 0, width, height)
            }
        }
    }

    // The spinner, or the ring once the size is known, made only while the
    // picture downloads.
    BoundLoader {
        anchors.centerIn: parent
        width: 50
        height: 50
        active: widget.loading
        sourceComponent: Item {
            BusyIndicator {
                objectName: "imageRingSpinning"
                anchors.fill: parent
                padding: 0
                visible: widget.ring < 0
                running: visible && widget.visible
            }
            Canvas {
                objectName: "imageRing"
                anchors.fill: parent
                visible: widget.ring >= 0
                readonly property real value: widget.ring
                onValueChanged: requestPaint()
                onPaint: {
                    const ctx = getContext("2d")
                    ctx.reset()
                    ctx.lineWidth = 1
                    ctx.strokeStyle = "#2196F3"
                    ctx.beginPath()
                    ctx.arc(width / 2, height / 2, width / 2 - 1, -Math.PI / 2, -Math.PI / 2 + 2 * Math.PI * Math.max(0, value))
                    ctx.stroke()
                }
            }
        }
    }

    BoundLoader {
        objectName: "imageError"
        anchors.fill: parent
        active: widget.failed
        sourceComponent: widget.errorWidget
    }
}
