import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat
import Quorvel.Widgets

// The picture of a bubble's photo message, with the upload ring while its
// sender sends it, the size and the caption.
Item {
    id: part

    required property MessageBubble bubble

    implicitWidth: Math.min(part.bubble.maxWidth, 250)
    implicitHeight: 250 + caption.implicitHeight
    ImageWidgetNoEvent {
        id: picture
        width: parent.width
        height: 250
        fit: Image.PreserveAspectFit
        objectName: "bubblePicture"
        // A stored photo from the service's own origin only; a photo still
        // being sent from the file picked here. Anything else a reply names
        // (a "file:" thumbnail, another host) shows the placeholder.
        url: part.bubble.shown.photo.url.length > 0
            ? ChatViews.mediaUrl(part.bubble.shown.photo.thumbnail.length > 0 ? part.bubble.shown.photo.thumbnail : part.bubble.shown.photo.url)
            : ChatViews.ownFileUrl(part.bubble.shown.photo.thumbnail)
        errorWidget: Component {
            Label {
                objectName: "bubblePicturePlaceholder"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: "\u{1F5BC}"
                font.pixelSize: 48
                opacity: 0.5
            }
        }
    }
    Rectangle {
        objectName: "uploadRing"
        visible: part.bubble.sender !== null && part.bubble.sender.uploading
        x: 4
        y: 4
        width: 30
        height: 30
        radius: 15
        color: Qt.rgba(0, 0, 0, 0.4)
        border.color: "#90CAF9"
        Label {
            textFormat: Text.PlainText
            objectName: "uploadPercent"
            anchors.centerIn: parent
            text: Math.floor((part.bubble.sender ? part.bubble.sender.progress : 0) * 100) + "%"
            font.pixelSize: 8
            color: "white"
        }
        TapHandler {
            onTapped: {
                if (part.bubble.sender)
                    part.bubble.sender.cancel()
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        anchors.right: picture.right
        anchors.rightMargin: 10
        anchors.bottom: picture.bottom
        anchors.bottomMargin: 4
        visible: part.bubble.shown.photo.size > 1
        text: Helpers.shortNumber(part.bubble.shown.photo.size)
        color: "white"
        font.pixelSize: 10
        background: Rectangle { color: Qt.rgba(0, 0, 0, 0.38) }
    }
    LinkifyWidget {
        id: caption
        anchors.top: picture.bottom
        width: parent.width
        content: ChatViews.screenful(part.bubble.shown.caption)
    }
}
