import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The wish toggle of a product or collection: a white heart with the wish
// count over a picture ("side_icon"), a pill with a label ("shade_button"),
// a row with "Wish for" / "Unwish for" ("list", "button"), or a plain heart
// ("icon"). The heart fills at once; a refusal empties it again with the
// server's word; signed out, a tap opens the onboarding.
Item {
    id: widget
    objectName: "wishWidget"

    property string mode: "icon"
    // Sent as the wish's type; empty keeps the toggle on screen only.
    property string type: "product"
    // The wished product or collection; its state is read once per record.
    property var record
    property bool small: false
    property real size: small ? 20 : 24
    property string activeLabel: ""
    property string inactiveLabel: ""
    property real borderRadius: 0
    property real padding: 0
    // The heart ("icon") is painted by the card that holds the toggle, which
    // takes its taps.
    property bool painted: false
    readonly property bool wished: toggle.on
    readonly property int count: toggle.count
    // A request of this toggle is on its way.
    readonly property bool busy: toggle.busy
    readonly property bool sideIcon: mode === "side_icon"
    readonly property bool shade: mode === "shade_button"
    readonly property bool row: mode === "list" || mode === "button"

    // The server took the wish (made, or taken back).
    signal done(wish wish)
    signal removeDone(wish wish)

    onRecordChanged: toggle.take(widget.record)
    Component.onCompleted: toggle.take(widget.record)

    implicitWidth: sideIcon ? 40 : (shade || row) ? line.implicitWidth + 2 * padding : size + 8
    implicitHeight: sideIcon ? side.implicitHeight : (shade || row) ? line.implicitHeight + 2 * padding : size + 4

    Rectangle {
        visible: widget.shade
        anchors.fill: parent
        radius: widget.borderRadius
        color: Qt.rgba(1, 1, 1, 0.2)
    }
    // The white heart and count over a picture keep a dark backing of their
    // own: where a fitted picture leaves the card's white beside it, a
    // see-through one reads white on light grey.
    Rectangle {
        visible: widget.sideIcon && side.visible
        anchors.centerIn: side
        width: 36
        height: side.height + 8
        radius: 18
        color: Qt.rgba(0.26, 0.26, 0.26, 0.92)
    }
    Column {
        id: side
        visible: !widget.shade && !widget.row && !widget.painted
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 2
        Text {
            textFormat: Text.PlainText
            objectName: "wishHeart"
            anchors.horizontalCenter: parent.horizontalCenter
            text: widget.wished ? "\u2665" : "\u2661"
            font.pixelSize: widget.size
            color: widget.sideIcon ? "white" : Themes.primary
        }
        Rectangle {
            visible: widget.sideIcon && widget.count > 0 && !widget.small
            anchors.horizontalCenter: parent.horizontalCenter
            width: 16
            height: 1
            color: "white"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "wishCount"
            visible: widget.sideIcon && widget.count > 0 && !widget.small
            anchors.horizontalCenter: parent.horizontalCenter
            // Not laid out where it is not shown; a space, not "": an empty Text
            // follows every move of the view it sits in.
            text: visible ? Helpers.shortNumber(widget.count, 0, false) : " "
            color: "white"
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
    Row {
        id: line
        visible: widget.shade || widget.row
        x: widget.padding
        y: widget.padding
        spacing: 6
        Text {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: widget.wished ? "\u2665" : "\u2661"
            font.pixelSize: widget.row ? 25 : widget.size
            color: widget.shade ? "white" : widget.wished ? "#FF4081" : Themes.primary
        }
        Text {
            textFormat: Text.PlainText
            objectName: "wishLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: widget.shade
                ? (widget.wished ? widget.activeLabel : widget.inactiveLabel) + "(" + Helpers.shortNumber(widget.count, 0, false) + ")"
                : (widget.wished ? qsTr("Unwish for") : qsTr("Wish for")) + (widget.count > 0 ? " (" + widget.count + ")" : "")
            color: widget.shade ? "white" : Themes.primary
            font.pixelSize: widget.shade ? 12 : 14
            font.weight: widget.shade && widget.wished ? Font.DemiBold : Font.Normal
        }
    }
    // A MouseArea, not a TapHandler: the tap must not also open the card.
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: widget.wished ? qsTr("Unwish for") : qsTr("Wish for")
        onClicked: toggle.toggle()
        onPressAndHold: if (widget.row) toggle.toggle()
    }

    EngagementToggle {
        id: toggle
        kind: "wish"
        type: widget.type
        onWished: (wish, on) => on ? widget.done(wish) : widget.removeDone(wish)
    }
}
