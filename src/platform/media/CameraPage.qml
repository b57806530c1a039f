import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtMultimedia

// Takes one picture or records one video with the camera, the recording
// stopping by itself after `maxSeconds`. `finished` gives the file's path,
// or an empty list when the person cancels.
Popup {
    id: page

    property bool video: false
    property int maxSeconds: 30
    property bool answered: false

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
    onOpened: {
        page.answered = false
        camera.active = true
    }
    onClosed: {
        if (recorder.recorderState !== MediaRecorder.StoppedState)
            recorder.stop()
        camera.active = false
        page.done([])
    }

    background: Rectangle { color: "black" }

    CaptureSession {
        id: session
        camera: Camera { id: camera; active: false }
        imageCapture: ImageCapture {
            id: capture
            onImageSaved: (requestId, path) => page.done([path])
            onErrorOccurred: (requestId, error, message) => {
                console.log("camera picture failed", message)
                page.done([])
            }
        }
        recorder: MediaRecorder {
            id: recorder
            onRecorderStateChanged: {
                if (recorder.recorderState === MediaRecorder.StoppedState && String(recorder.actualLocation) !== "")
                    page.done([ImageTools.localPath(recorder.actualLocation)])
            }
            onErrorOccurred: (error, message) => {
                console.log("camera video failed", message)
                page.done([])
            }
        }
        videoOutput: output
    }

    Timer {
        id: limit
        interval: page.maxSeconds * 1000
        onTriggered: recorder.stop()
    }

    ColumnLayout {
        anchors.fill: parent

        VideoOutput {
            id: output
            Layout.fillWidth: true
            Layout.fillHeight: true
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
                text: page.video
                    ? (recorder.recorderState === MediaRecorder.RecordingState ? qsTr("Stop") : qsTr("Record"))
                    : qsTr("Camera")
                onClicked: {
                    if (!page.video) {
                        capture.captureToFile("")
                    } else if (recorder.recorderState === MediaRecorder.RecordingState) {
                        limit.stop()
                        recorder.stop()
                    } else {
                        recorder.record()
                        limit.restart()
                    }
                }
            }
        }
    }
}
