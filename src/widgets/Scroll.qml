pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// A strip that brings its pages in by itself, one every `duration` seconds,
// forever: after the last page the first comes again, and a single page
// keeps sliding in anew (the moving-arrow hints). With `disableScroll` the
// strip takes every touch and cannot be moved by hand; a page moved by hand
// pauses the turning for one period.
Item {
    id: strip
    objectName: "scroll"

    // The pages, as components.
    property var items: []
    property int direction: Qt.Horizontal
    property bool reverse: false
    // Whole seconds each page stays.
    property int duration: 1
    property bool disableScroll: true
    readonly property alias currentIndex: view.currentIndex
    // Pages brought in so far (tests).
    property int turns: 0

    implicitWidth: 50
    implicitHeight: 50
    clip: true

    PathView {
        id: view
        objectName: "scrollView"
        anchors.fill: parent
        interactive: !strip.disableScroll
        // One page can only slide in anew when the ring holds copies of it.
        model: strip.items.length === 0 ? 0 : Math.max(3, strip.items.length)
        pathItemCount: 3
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        snapMode: PathView.SnapOneItem
        highlightMoveDuration: 500
        readonly property bool across: strip.direction === Qt.Horizontal
        readonly property real span: across ? width : height
        path: Path {
            startX: view.across ? -view.span * 0.99 : view.width / 2
            startY: view.across ? view.height / 2 : -view.span * 0.99
            PathLine {
                x: view.across ? view.span * 0.99 * 2 : view.width / 2
                y: view.across ? view.height / 2 : view.span * 0.99 * 2
            }
        }
        onMovementEnded: pause.restart()
        delegate: Item {
            id: page
            required property int index
            width: view.width * 0.99
            height: view.height * 0.99
            // The centre page at full size, the others smaller.
            scale: PathView.isCurrentItem ? 1 : 0.7
            BoundLoader {
                anchors.centerIn: parent
                sourceComponent: strip.items[page.index % Math.max(1, strip.items.length)] || null
            }
        }
    }

    Timer {
        id: turn
        interval: Math.max(1, strip.duration) * 1000
        repeat: true
        running: strip.visible && strip.items.length > 0 && !pause.running
        onTriggered: {
            if (strip.reverse)
                view.decrementCurrentIndex()
            else
                view.incrementCurrentIndex()
            strip.turns += 1
        }
    }
    // After a page moved by hand, the turning waits one period.
    Timer {
        id: pause
        interval: turn.interval
    }

    // Takes every touch when the strip must not be moved.
    MouseArea {
        objectName: "scrollShield"
        anchors.fill: parent
        visible: strip.disableScroll
        preventStealing: true
    }
}
