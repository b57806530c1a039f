import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The offer toggle of a wish: a gift mark, on a pink box once offered; over a
// picture ("side_icon", 40 wide: a white gift, and under it the number of
// offers unless `small`) or as a line of text ("text"). Over a picture a tap
// offers (or withdraws) at once; the text asks first. The new state shows at
// once; a refusal brings the old one back with the server's word; signed
// out, a tap opens the onboarding.
Item {
    id: widget
    objectName: "willWidget_" + mode

    property string mode: "text"
    property wish wish
    property bool small: false
    property string activeLabel: ""
    property string inactiveLabel: ""
    property real size: 24
    readonly property bool offered: toggle.on
    // The number of offers.
    readonly property int count: toggle.count
    // A request of this toggle is on its way.
    readonly property bool busy: toggle.busy
    readonly property bool sideIcon: mode !== "text"

    onWishChanged: toggle.take(widget.wish)
    Component.onCompleted: toggle.take(widget.wish)

    implicitWidth: sideIcon ? 40 : label.implicitWidth
    implicitHeight: sideIcon ? side.implicitHeight : label.implicitHeight
    Rectangle {
        visible: widget.sideIcon && widget.offered
        anchors.fill: parent
        radius: 4
        color: "#E91E63"
    }
    // The white gift and count over a picture keep a dark backing of their
    // own, as the wish's heart does: over a light picture they read 1.8:1.
    Rectangle {
        visible: widget.sideIcon && !widget.offered
        anchors.centerIn: side
        width: 36
        height: side.height
        radius: 18
        color: Qt.rgba(0.26, 0.26, 0.26, 0.92)
    }
    Column {
        id: side
        visible: widget.sideIcon
        anchors.horizontalCenter: parent.horizontalCenter
        topPadding: 4
        bottomPadding: 4
        spacing: 2
        Icon {
            objectName: "willGift"
            anchors.horizontalCenter: parent.horizontalCenter
            name: widget.sideIcon ? "gift" : ""
            size: widget.size
            color: "white"
        }
        Rectangle {
            visible: widget.count > 0 && !widget.small
            anchors.horizontalCenter: parent.horizontalCenter
            width: 16
            height: 1
            color: "white"
        }
        Text {
            textFormat: Text.PlainText
            objectName: "willCount"
            visible: widget.count > 0 && !widget.small
            anchors.horizontalCenter: parent.horizontalCenter
            // A space, not "": an empty Text follows every move of its view.
            text: visible ? Helpers.shortNumber(widget.count, 0, false) : " "
            color: "white"
            font.pixelSize: 12
            font.weight: Font.Medium
        }
    }
    Text {
        textFormat: Text.PlainText
        id: label
        objectName: "willLabel"
        visible: widget.mode === "text"
        text: widget.offered ? (widget.activeLabel || qsTr("Offered"))
                             : widget.count > 0 ? qsTr("Offered") : (widget.inactiveLabel || qsTr("Tap here to offer"))
        color: widget.offered ? Themes.primary : "black"
        font.pixelSize: 12
    }
    MouseArea {
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: widget.sideIcon ? (widget.offered ? qsTr("Offered") : qsTr("Offer")) : label.text
        onClicked: {
            if (widget.sideIcon)
                toggle.toggle()
            else if (toggle.signedIn()) {
                // Made afresh for each question, and only when asked.
                confirm.source = ""
                confirm.source = "WillConfirmDialog.qml"
            }
        }
    }
    // The question is made at the first tap that needs it.
    Loader {
        id: confirm
        onLoaded: {
            const dialog = confirm.item as WillConfirmDialog
            dialog.offered = Qt.binding(() => widget.offered)
            dialog.continued.connect(toggle.toggle)
            dialog.open()
        }
    }

    EngagementToggle {
        id: toggle
        kind: "will"
    }
}
