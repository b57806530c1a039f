import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The light-blue box under a shop's categories that invites the person to
// create a category of their own ("Create Category").
Rectangle {
    id: box

    // The object name of the box's button.
    property string buttonName: "createCategory"

    signal create()

    Layout.fillWidth: true
    Layout.preferredHeight: hint.implicitHeight + 24
    radius: 8
    color: "#e3f2fd"
    // A light box in either look: what it holds reads in the light look's
    // colours.
    Material.theme: Material.Light
    RowLayout {
        id: hint
        anchors.fill: parent
        anchors.margins: 12
        Label {
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            color: "#1e88e5"
            text: qsTr("Couldn't find your categories in the list? Tap 'Create Category' below to add yours")
        }
        Button {
            objectName: box.buttonName
            text: qsTr("Create Category")
            onClicked: box.create()
        }
    }
}
