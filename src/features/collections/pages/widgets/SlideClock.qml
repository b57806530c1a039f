pragma ComponentBehavior: Bound
import QtQuick

// What steps the photo slider on: every `interval` ms while `running`. A
// clock with `manual` set never ticks by itself; its holder steps it with
// tick() (tests, the widget gallery).
QtObject {
    id: clock
    objectName: "slideClock"

    property int interval: 3000
    property bool running: false
    property bool manual: false

    signal ticked()

    function tick() {
        clock.ticked()
    }

    property Timer timer: Timer {
        interval: clock.interval
        repeat: true
        running: clock.running && !clock.manual
        onTriggered: clock.ticked()
    }
}
