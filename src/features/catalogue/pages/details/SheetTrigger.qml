pragma ComponentBehavior: Bound
import QtQuick

// A value of the stage that opens its editor in a bottom sheet when pressed.
// The sheet is made at the first press: the stage
// holds eight of these, and a sheet and a popup made with each held the
// page's first frame back. The trigger is a button to a screen reader; its
// user names it (Accessible.name) by the text it shows.
Item {
    id: trigger

    default property alias child: holder.data
    property alias sheet: lazy.sheet
    property alias draggable: lazy.draggable
    property alias initialSize: lazy.initialSize
    readonly property alias isOpen: lazy.isOpen

    function open() {
        lazy.open()
    }

    Accessible.role: Accessible.Button
    // A screen reader's press does what a tap does.
    Accessible.onPressAction: trigger.open()

    // As large as what it shows; a caller may size it itself.
    implicitWidth: holder.children.length > 0 ? holder.children[0].implicitWidth : 0
    implicitHeight: holder.children.length > 0 ? holder.children[0].implicitHeight : 0

    Item {
        id: holder
        anchors.fill: parent
    }

    // The press shown over the trigger.
    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) / 2
        color: "black"
        opacity: tap.pressed ? 0.12 : 0
    }

    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: trigger.open()
    }

    LazySheet {
        id: lazy
    }
}
