import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// The preview card of the first web link of `text`: the page's picture with
// its title, address and description over it; a tap opens the link. Nothing
// is drawn when the text holds no link. `text` is read once.
Item {
    id: widget
    objectName: "linkWidget"

    property string text: ""
    readonly property LinkPreviewer previewer: previewer

    visible: previewer.hasLink
    implicitWidth: 250
    implicitHeight: previewer.hasLink ? previewer.boxHeight : 0

    LinkPreviewer { id: previewer }
    Component.onCompleted: previewer.start(widget.text)

    LoadingWidget {
        objectName: "linkLoading"
        anchors.centerIn: parent
        visible: previewer.loading
    }

    Rectangle {
        id: card
        objectName: "linkCard"
        anchors.fill: parent
        visible: previewer.hasLink && !previewer.loading
        radius: 14
        clip: true
        color: "#202020"

        Image {
            anchors.fill: parent
            source: previewer.image
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: texts.implicitHeight + 24
            color: Qt.rgba(0, 0, 0, 0.7)

            Column {
                id: texts
                anchors.fill: parent
                anchors.margins: 12
                spacing: 2

                Text {
                    textFormat: Text.PlainText
                    objectName: "linkTitle"
                    width: parent.width
                    text: previewer.title
                    color: "white"
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: previewer.pageUrl
                    color: "#2196F3"
                    font.pixelSize: 12
                    font.weight: Font.Light
                    maximumLineCount: 1
                    elide: Text.ElideRight
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: previewer.description
                    color: "white"
                    font.pixelSize: 12
                    font.weight: Font.Light
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
            }
        }
        TapHandler {
            onTapped: Helpers.openLink(previewer.url)
        }
    }
}
