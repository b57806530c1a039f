import QtQuick
import QtQuick.Controls
import QtMultimedia
import Quorvel.Records
import Quorvel.Widgets

// Plays the video of one media record in a square: a tap plays or pauses,
// the play/pause symbol shows while paused and for five seconds after the
// last tap. `photo` (its video address, path and id) is read once.
Item {
    id: widget
    objectName: "video"

    property photo photo
    property bool autoPlay: false
    property bool looping: false
    property bool showControls: true
    readonly property VideoPlayback playback: playback

    implicitWidth: 300
    implicitHeight: width

    VideoPlayback {
        id: playback
        videoUrl: widget.photo.videoUrl
        path: widget.photo.path
        photoId: widget.photo.id
        autoPlay: widget.autoPlay
        looping: widget.looping
        videoOutput: output
    }
    Component.onCompleted: playback.start()

    Item {
        anchors.centerIn: parent
        width: Math.min(widget.width, widget.height)
        height: width

        VideoOutput {
            id: output
            anchors.fill: parent
        }
        TapHandler {
            onSingleTapped: playback.tapped()
            onDoubleTapped: playback.tapped()
        }
        RoundButton {
            objectName: "videoSymbol"
            anchors.centerIn: parent
            width: 70
            height: 70
            visible: widget.showControls && (playback.controlsVisible || !playback.playing)
            background: Rectangle { radius: 35; color: Qt.rgba(0.13, 0.59, 0.95, 0.3) }
            contentItem: Text {
                textFormat: Text.PlainText
                text: playback.playing ? "\u275A\u275A" : "\u25B6"
                color: "white"
                font.pixelSize: 36
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                rotation: playback.playing ? 0 : 360
                Behavior on rotation { NumberAnimation { duration: 1000 } }
            }
            onClicked: playback.tapped()
        }
        LoadingWidget {
            objectName: "videoBuffering"
            anchors.centerIn: parent
            width: 40
            height: 40
            visible: widget.showControls && (playback.buffering || !playback.ready)
            TapHandler { onTapped: playback.tapped() }
        }
    }
}
