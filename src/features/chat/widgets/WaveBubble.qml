import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat

// A voice message: a download button until its file is here (one's own
// downloads at once), then play and pause over its waveform; "Could not
// load audio" after a failed download, or alone for an address or a path
// that is not one of the service's media or a recording made here. Without a sound output the play
// button is disabled and says why.
ColumnLayout {
    id: bubble
    objectName: "waveBubble"

    property bool own: false
    property string localPath: ""
    property string address: ""
    property bool deletable: false
    signal deleteRequested()

    spacing: 4

    VoiceClip {
        id: clip
        own: bubble.own
        localPath: bubble.localPath
        address: bubble.address
        Component.onCompleted: prepare()
    }

    Label {
        objectName: "audioFailed"
        visible: clip.failed
        text: qsTr("Could not load audio")
        color: "red"
    }
    Rectangle {
        visible: clip.hasFile || clip.downloading || (!clip.ready && clip.fetchable)
        radius: 10
        color: "#2196F3"
        implicitWidth: row.implicitWidth + 16
        implicitHeight: 58
        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: 4
            BusyIndicator {
                visible: clip.downloading
                running: visible
                Layout.preferredWidth: 32
                Layout.preferredHeight: 32
            }
            ToolButton {
                objectName: "audioDownload"
                visible: !clip.ready && !clip.downloading
                text: "\u2B07"
                Accessible.name: qsTr("Download")
                onClicked: clip.download()
            }
            ToolButton {
                objectName: "audioPlay"
                visible: clip.ready
                enabled: clip.cannotPlay.length === 0
                text: clip.playing ? "\u23F8" : "\u25B6"
                ToolTip.visible: !enabled && hovered
                ToolTip.text: clip.cannotPlay
                onClicked: clip.toggle()
            }
            Row {
                objectName: "audioWave"
                spacing: 2
                Layout.preferredHeight: 50
                Repeater {
                    model: clip.peaks
                    delegate: Rectangle {
                        required property real modelData
                        anchors.verticalCenter: parent.verticalCenter
                        width: 3
                        height: Math.max(2, 46 * modelData)
                        radius: 1.5
                        color: "white"
                    }
                }
            }
            ToolButton {
                objectName: "audioDelete"
                visible: bubble.deletable
                text: "\u{1F5D1}"
                onClicked: bubble.deleteRequested()
            }
        }
    }
}
