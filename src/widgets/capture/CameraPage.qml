import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia
import Quorvel.Widgets

// Takes one picture or records one video with the camera, the recording
// stopping by itself after `maxSeconds`. `finished` gives the file's path,
// or an empty list when the person cancels. On a machine without a camera
// it says so and offers only Cancel: a camera made there anyway shows a
// made-up test picture, which "Camera" would have taken as the photo.
Popup {
    id: page
    objectName: "cameraPage"

    property bool video: false
    property int maxSeconds: 30
    property bool answered: false
    readonly property bool hasCamera: devices.videoInputs.length > 0
    readonly property CameraView camera: live.item as CameraView

    signal finished(var paths)

    function done(paths) {
        if (page.answered)
            return
        page.answered = true
        page.close()
        page.finished(paths)
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    padding: 0
    onOpened: page.answered = false
    onClosed: {
        if (page.camera && page.camera.recording)
            page.camera.stopRecording()
        page.done([])
    }

    background: Rectangle { color: "black" }

    MediaDevices {
        id: devices
    }

    Timer {
        id: limit
        interval: page.maxSeconds * 1000
        onTriggered: {
            if (page.camera)
                page.camera.stopRecording()
        }
    }

    ColumnLayout {
        anchors.fill: parent

        BoundLoader {
            id: live
            objectName: "cameraLive"
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.visible && page.hasCamera
            sourceComponent: CameraView {
                onCaptured: path => page.done([path])
                onFailed: message => {
                    console.debug("camera failed", message)
                    page.done([])
                }
            }

            Label {
                objectName: "cameraMissing"
                visible: !page.hasCamera
                anchors.fill: parent
                anchors.margins: 24
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.Wrap
                color: "white"
                font.pixelSize: 18
                text: qsTr("No camera was found on this device.")
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 16
            spacing: 24

            Button {
                objectName: "cameraCancel"
                text: qsTr("Cancel")
                onClicked: page.close()
            }
            Button {
                objectName: "cameraShoot"
                visible: page.hasCamera
                enabled: page.camera !== null
                text: page.video ? (page.camera && page.camera.recording ? qsTr("Stop") : qsTr("Record")) : qsTr("Camera")
                onClicked: {
                    if (!page.video) {
                        page.camera.shoot()
                    } else if (page.camera.recording) {
                        limit.stop()
                        page.camera.stopRecording()
                    } else {
                        page.camera.startRecording()
                        limit.restart()
                    }
                }
            }
        }
    }
}
