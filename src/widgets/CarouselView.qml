import QtQuick

// Our own carousel: one slide across the width at a time, as high as wide,
// endlessly wrapping; it steps on by itself every 5 s in 800 ms, fast out
// and slow in, and rests while touched or dragged. The centred slide is
// shown whole, its neighbours shrunk by 0.3 as they slide in.
PathView {
    id: carousel
    objectName: "carouselView"

    property int interval: 5000
    property bool autoPlay: true
    // Set by slides whose pictures are held down: a touch rests the carousel
    // before it drags.
    property bool held: false
    readonly property bool touched: dragging || flicking || held

    implicitWidth: 390
    implicitHeight: width
    clip: true
    snapMode: PathView.SnapOneItem
    highlightRangeMode: PathView.StrictlyEnforceRange
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightMoveDuration: 800
    pathItemCount: 3
    interactive: count > 1

    // The view spaces its slides evenly along the path: a whole width per
    // slide on it keeps the centred slide's neighbours just out of sight.
    readonly property int slidesOnPath: Math.max(1, Math.min(count, pathItemCount))
    path: Path {
        startX: carousel.width * (1 - carousel.slidesOnPath) / 2
        startY: carousel.height / 2
        PathLine { x: carousel.width * (1 + carousel.slidesOnPath) / 2; y: carousel.height / 2 }
    }

    // The scale of a slide whose left edge is at `x`: whole in the centre,
    // 0.3 smaller a whole width away.
    function scaleAt(x: real): real {
        if (width <= 0)
            return 1
        return 1 - 0.3 * Math.min(1, Math.abs(x) / width)
    }

    function step() {
        if (count > 1)
            incrementCurrentIndex()
    }

    Timer {
        objectName: "carouselTimer"
        interval: carousel.interval
        repeat: true
        // Touching or paging by hand starts the wait again.
        running: carousel.autoPlay && carousel.visible && carousel.count > 1 && !carousel.touched
        onTriggered: carousel.step()
    }
}
