import QtQuick
import QtQuick.Controls

// An empty search's block: a briefcase, "No products found", "Try changing
// your search criteria", and what the page puts below (a reload button).
Column {
    id: block

    default property alias extra: below.data

    spacing: 8
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "💼"
        font.pixelSize: 50
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("No products found")
        font.pixelSize: 18
        font.weight: Font.Medium
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Try changing your search criteria")
    }
    Column {
        id: below
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
    }
}
