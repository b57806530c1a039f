import QtQuick
import Quorvel.Widgets
import QtQuick.Controls

// The page a record page shows while it waits for its first data.
Page {
    objectName: "loadingScreen"
    property var params: ({})
    background: BlueBackground {}
    LoadingWidget {
        anchors.centerIn: parent
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 32
        text: "QuorVel"
        color: "white"
        font.pixelSize: 20
        font.bold: true
    }
}
