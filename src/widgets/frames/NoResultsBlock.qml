import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// An empty search's block: a briefcase, "No products found", "Try changing
// your search criteria", and what the page puts below (a reload button, the
// wish prompt).
Column {
    id: block

    default property alias extra: below.data
    property string title: qsTr("No products found")

    spacing: 0
    Icon {
        objectName: "noResultsIcon"
        anchors.horizontalCenter: parent.horizontalCenter
        name: "briefcase"
        size: 50
        color: block.Material.foreground
    }
    Label {
        textFormat: Text.PlainText
        objectName: "noResultsTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: block.title
        font.pixelSize: 18
        font.weight: Font.Medium
        font.letterSpacing: 0.5
    }
    Item {
        width: 1
        height: 10
    }
    Label {
        objectName: "noResultsLine"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Try changing your search criteria")
    }
    Item {
        width: 1
        height: below.children.length > 0 ? 100 : 0
    }
    Column {
        id: below
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8
    }
}
