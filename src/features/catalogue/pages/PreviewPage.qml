pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Records
import Quorvel.Widgets

// A full-screen, dark preview of one photo: its video when it has one, else
// its picture, with its description at the bottom.
Page {
    id: page
    objectName: "previewPage"

    property photo photo
    readonly property string videoUrl: page.photo.videoUrl
    // Given by a host that shows the page over another (PreviewPopup): the
    // back arrow then closes the host, not a step of the router's.
    property Popup host: null

    background: Rectangle { color: "black" }

    header: ToolBar {
        background: Rectangle { color: "black" }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            ToolButton {
                objectName: "previewBack"
                text: "‹"
                Accessible.name: qsTr("Back")
                font.pixelSize: 22
                // The style draws a tool button's text in its foreground, not
                // in the palette's: black on the black bar otherwise.
                Material.foreground: "white"
                onClicked: page.host !== null ? page.host.close() : Router.back()
            }
            Label { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Preview"); color: "white"; font.bold: true }
        }
    }

    Video {
        objectName: "previewVideo"
        anchors.centerIn: parent
        width: parent.width
        height: parent.height * 0.6
        visible: page.videoUrl.length > 0
        photo: page.photo
        autoPlay: true
        looping: false
    }
    ImageWidget {
        objectName: "previewImage"
        anchors.fill: parent
        visible: page.videoUrl.length === 0
        url: page.photo.url
        fit: Image.PreserveAspectFit
        zoomable: true
        borderRadius: 0
    }
    Label {
        textFormat: Text.PlainText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 20
        text: page.photo.description
        color: "white"
        wrapMode: Text.Wrap
    }
}
