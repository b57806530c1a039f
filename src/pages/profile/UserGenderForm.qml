import QtQuick
import Quorvel.Profile
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Layouts

// The wizard's gender page: three tiles, the user's own marked.
FormStep {
    objectName: "userGenderForm"
    heading: qsTr("Gender")
    explanations: [ qsTr("Quorvel collects your gender to show you amazing promotions based on your gender.") ]


    HeadingLarge {
        Layout.fillWidth: true
        text: qsTr("Gender")
    }
    RowLayout {
        Layout.fillWidth: true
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
                    anchors.centerIn: parent
                    width: parent.width - 8
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.modelData.label
                    elide: Text.ElideRight
                    wrapMode: Text.NoWrap
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: ProfileForm.gender = tile.modelData.code
                }
            }
        }
    }
}
