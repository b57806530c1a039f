pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// Pull-to-refresh over a Flickable: dragging its content down past
// `threshold` and letting go asks for a refresh; the spinner shows while
// pulling far enough and while `busy`.
Item {
    id: pull
    objectName: "pullToRefresh"

    required property Flickable flickable
    property real threshold: 80
    property bool busy: false
    readonly property real pulled: Math.max(0, -pull.flickable.verticalOvershoot)
    readonly property bool armed: pull.pulled >= pull.threshold

    signal refreshRequested()

    width: pull.flickable.width
    height: 48
    // Above the content's top, in the overshoot the pull opens.
    y: pull.flickable.contentY - pull.height + Math.min(pull.pulled, pull.height)

    Connections {
        target: pull.flickable
        function onDraggingChanged() {
            if (pull.enabled && !pull.flickable.dragging && pull.armed && !pull.busy)
                pull.refreshRequested()
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        width: 32
        height: 32
        running: pull.enabled && (pull.busy || pull.pulled > 0)
        visible: running
        opacity: pull.busy ? 1 : Math.min(1, pull.pulled / pull.threshold)
    }
}
