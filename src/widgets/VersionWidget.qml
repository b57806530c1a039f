import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// The "Version" row of the profile pages: the program's version as built.
// It shows, and does nothing when pressed.
Control {
    id: row
    objectName: "versionWidget"
    leftPadding: 16
    rightPadding: 16
    topPadding: 12
    bottomPadding: 12

    readonly property string version: DisplayRules.version
    property real versionWidth: 0

    width: parent ? parent.width : implicitWidth
    contentItem: Row {
        spacing: 16
        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "infoOutline"
            color: row.palette.text
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: row.availableWidth - 40 - row.versionWidth - 16
            text: qsTr("Version")
        }
        Label {
            textFormat: Text.PlainText
            objectName: "versionText"
            onImplicitWidthChanged: row.versionWidth = implicitWidth
            anchors.verticalCenter: parent.verticalCenter
            text: row.version
        }
    }
}
