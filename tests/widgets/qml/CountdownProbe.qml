import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// The countdown's variants on one clock.
Column {
    id: probe
    property promotion promotion
    property date fixedTime
    property CountdownClock clock: CountdownClock { fixed: probe.fixedTime }
    property bool shown: true

    CountdownWidget {
        objectName: "strict"
        visible: probe.shown
        promotion: probe.promotion
        clock: probe.clock
        navigable: false
        decoration: CountdownDecoration { color: "#E91E63"; textColor: "white" }
    }
    CountdownWidget {
        objectName: "lenient"
        strict: false
        navigable: false
        promotion: probe.promotion
        clock: probe.clock
    }
    CountdownWidget {
        objectName: "lenientNavigable"
        strict: false
        promotion: probe.promotion
        clock: probe.clock
        decoration: CountdownDecoration { color: "blue" }
    }
}
