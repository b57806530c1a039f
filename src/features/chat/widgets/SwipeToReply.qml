import QtQuick
import Quorvel.Chat

// Wraps a view: a drag to the right slides it a tenth of its width while a
// reply mark grows behind its left edge, then slides it back and runs
// swiped() once, at the end of the last run. Taps still reach the view.
Item {
    id: swipe
    objectName: "swipeToReply"

    default property alias content: holder.data
    property int duration: 400
    // 0 at rest, 1 slid out.
    property real progress: 0
    signal swiped()

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Runs forward then back; a run started meanwhile takes over.
    function run() {
        back.stop()
        forward.from = swipe.progress
        forward.restart()
    }

    NumberAnimation {
        id: forward
        target: swipe
        property: "progress"
        to: 1
        duration: swipe.duration
        easing.type: Easing.OutCubic
        onFinished: back.restart()
    }
    NumberAnimation {
        id: back
        target: swipe
        property: "progress"
        from: 1
        to: 0
        duration: swipe.duration
        easing.type: Easing.OutCubic
        onFinished: swipe.swiped()
    }

    ReplyIcon {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        value: swipe.progress
    }
    Item {
        id: holder
        x: swipe.progress * swipe.width * 0.1
        width: swipe.width
        height: swipe.height
    }
    DragHandler {
        id: drag
        target: null
        xAxis.enabled: true
        yAxis.enabled: false
        property real lastX: 0
        onActiveChanged: lastX = 0
        onTranslationChanged: {
            const moved = drag.activeTranslation.x - drag.lastX
            drag.lastX = drag.activeTranslation.x
            if (moved > 1)
                swipe.run()
        }
    }
}
