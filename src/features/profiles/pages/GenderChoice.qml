import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Profile

// The three gender tiles, the user's own marked; a tap writes its code.
RowLayout {
    objectName: "genderChoice"
    spacing: 0
    Repeater {
        model: [
            { label: qsTr("Female"), code: "F" },
            { label: qsTr("Male"), code: "M" },
            { label: qsTr("Undisclosed"), code: "X" }
        ]
        Rectangle {
            id: tile
            required property var modelData
            required property int index
            readonly property bool marked: ProfileForm.gender === modelData.code
            objectName: "gender" + modelData.code
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: 56
            radius: 12
            color: marked ? Qt.rgba(0.25, 0.61, 0.96, 0.2) : "transparent"
            border.width: 1
            border.color: marked ? "#2196F3" : "#9E9E9E"
            Label {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                width: parent.width - 8
                horizontalAlignment: Text.AlignHCenter
                text: tile.modelData.label
                elide: Text.ElideRight
                wrapMode: Text.NoWrap
            }
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.RadioButton
                Accessible.name: tile.modelData.label
                Accessible.checked: tile.marked
                onClicked: ProfileForm.gender = tile.modelData.code
            }
        }
    }
}
