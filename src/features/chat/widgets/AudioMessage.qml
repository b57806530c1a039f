import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Chat

// A voice message in its bubble, covered by a spinner while it is sent,
// with its caption below.
ColumnLayout {
    id: audio
    objectName: "audioMessage"

    required property message record
    property bool sending: false

    Item {
        implicitWidth: wave.implicitWidth
        implicitHeight: wave.implicitHeight
        WaveBubble {
            id: wave
            anchors.fill: parent
            own: audio.record.own
            localPath: audio.record.photo.path
            address: audio.record.photo.url
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: audio.sending
            visible: running
        }
    }
    LinkifyWidget {
        Layout.fillWidth: true
        visible: audio.record.caption.length > 0
        content: ChatViews.screenful(audio.record.caption)
    }
}
