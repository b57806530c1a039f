import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

ApplicationWindow {
    id: window
    objectName: "mainWindow"
    width: 1024
    height: 720
    visible: true
    title: "Quorvel"

    Material.theme: Material.Light
    Material.primary: Material.Indigo
    Material.accent: Material.Teal

    header: ToolBar {
        Label {
            anchors.centerIn: parent
            text: window.title
            font.pixelSize: 20
            color: "white"
        }
    }

    Label {
        objectName: "welcome"
        anchors.centerIn: parent
        text: qsTr("Welcome")
    }
}
