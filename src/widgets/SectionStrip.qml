pragma ComponentBehavior: Bound
import QtQuick
import Quorvel
import QtQuick.Controls

// A titled horizontal strip with an action button at the right of its title
// (until the shared strip lands). With no entries it takes no space.
Item {
    id: strip
    objectName: "sectionStrip"

    property var model: null
    property int count: 0
    property Component delegate: null
    property real stripHeight: 120
    property real sidePadding: 12
    property real topPadding: 12
    property string title: ""
    property string actionLabel: ""
    property color titleColor: "black"

    signal action()

    visible: count > 0
    implicitHeight: visible ? head.height + stripHeight + 2 * topPadding : 0
    Behavior on implicitHeight {
        NumberAnimation { duration: 300 }
    }

    Item {
        id: head
        x: strip.sidePadding
        y: strip.topPadding
        width: strip.width - 2 * strip.sidePadding
        height: Math.max(titleText.implicitHeight, actionButton.implicitHeight)
        Text {
            id: titleText
            objectName: "stripTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: strip.title
            color: strip.titleColor
            font: Themes.titleLeft
        }
        Button {
            id: actionButton
            objectName: "stripAction"
            anchors.right: parent.right
            flat: true
            text: strip.actionLabel
            font: Themes.titleRight
            onClicked: strip.action()
        }
    }
    ListView {
        objectName: "stripList"
        x: strip.sidePadding
        anchors.top: head.bottom
        width: strip.width - 2 * strip.sidePadding
        height: strip.stripHeight
        orientation: ListView.Horizontal
        spacing: 0
        clip: true
        model: strip.model
        delegate: strip.delegate
    }
}
