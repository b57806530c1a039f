import QtQuick
import Quorvel
import "IconPaths.js" as IconPaths

// A small vector icon from a fixed set, drawn in one colour on a 24 x 24 grid.
Canvas {
    id: icon

    property string name: ""
    property color color: "black"
    property real size: 24

    implicitWidth: size
    implicitHeight: size

    onNameChanged: requestPaint()
    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const d = IconPaths.path(name)
        if (!d)
            return
        ctx.scale(width / 24, height / 24)
        ctx.fillStyle = icon.color
        ctx.path = d
        ctx.fill()
    }
}
