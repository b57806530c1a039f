import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Widgets

// A table cell of the row's person: the circular picture (a person icon
// while there is none), then the name above the reference. A tap on the
// picture says photoTapped.
TableCell {
    id: person

    signal photoTapped(int row)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 4
        spacing: 6
        Rectangle {
            objectName: "rowAvatar_" + person.row
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: "#FFE0E0E0"
            clip: true
            Icon {
                anchors.centerIn: parent
                visible: avatar.status !== Image.Ready
                name: "person"
                size: 20
                color: "grey"
            }
            Image {
                id: avatar
                anchors.fill: parent
                source: person.value ? person.value.photo : ""
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                visible: status === Image.Ready
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Show the picture")
            TapHandler {
                onTapped: person.photoTapped(person.row)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: person.display
                font.pointSize: 12
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                textFormat: Text.PlainText
                Layout.fillWidth: true
                text: person.value ? person.value.reference : ""
                font.pointSize: 10
                opacity: 0.7
                elide: Text.ElideRight
            }
        }
    }
}
