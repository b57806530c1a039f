import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Tiles

// The follow toggle of a shop, category, promotion, user or feed category:
// "Follow" or "Unfollow" with the number of followers. The new state shows
// at once; a refusal brings the old one back with the server's word. A
// signed-out tap opens the onboarding. `allowed` false (the viewer's own
// profile) makes a signed-in tap do nothing.
Button {
    id: button
    objectName: "followWidget"

    property bool allowed: true
    // "shop", "category", "promotion", "user" or "type".
    required property string type
    // The followed record; its state is read once per record.
    required property var record
    property string activeLabel: ""
    property string inactiveLabel: ""
    // The text and border: white over pictures and dark strips, the
    // primary colour on light bars.
    property color tint: "white"
    readonly property bool following: toggle.on
    readonly property int count: toggle.count
    // A request of this toggle is on its way.
    readonly property bool busy: toggle.busy

    // The onboarding was opened for a signed-out user: what holds the button
    // makes way for it.
    signal signInOpened()

    onRecordChanged: toggle.take(button.record)
    Component.onCompleted: toggle.take(button.record)

    highlighted: toggle.on
    Material.accent: Material.Pink
    text: {
        const label = toggle.on ? button.activeLabel : button.inactiveLabel
        if (label !== "")
            return label
        return (toggle.on ? qsTr("Unfollow") : qsTr("Follow")) + (toggle.count > 0 ? " (" + toggle.count + ")" : "")
    }
    background: Rectangle {
        implicitWidth: 88
        implicitHeight: 36
        radius: 4
        // The pink of the light look in either: the dark look's paler
        // accent read 2.2:1 under the white text.
        color: toggle.on ? Material.color(Material.Pink) : "transparent"
        border.width: toggle.on ? 0 : 1
        border.color: button.tint
    }
    contentItem: Text {
        textFormat: Text.PlainText
        text: button.text
        color: toggle.on ? "white" : button.tint
        font: button.font
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }
    onClicked: toggle.toggle()
    onPressAndHold: toggle.toggle()

    EngagementToggle {
        id: toggle
        kind: "follow"
        type: button.type
        allowed: button.allowed
        onSignInOpened: button.signInOpened()
    }
}
