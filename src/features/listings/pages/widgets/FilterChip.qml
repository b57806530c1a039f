pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// An active filter as a chip with its delete mark.
Rectangle {
    id: chip

    property string text: ""

    signal removed()

    implicitWidth: row.implicitWidth + 16
    implicitHeight: 32
    radius: 16
    color: Qt.rgba(0, 0, 0, 0.08)
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
        }
        ToolButton {
            objectName: chip.objectName + "Delete"
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            padding: 0
            text: "✕"
            Accessible.name: qsTr("Remove")
            onClicked: chip.removed()
        }
    }
}
