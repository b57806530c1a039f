import QtQuick

// The drawn stand-in for the placeholder picture: a landscape with a sun,
// the usual sign for "a picture goes here", on grey with rounded corners.
Rectangle {
    radius: 5
    color: "#E0E0E0"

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
