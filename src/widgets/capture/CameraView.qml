import QtQuick
import QtMultimedia
import Quorvel.Widgets

// The camera's live picture with its picture capture and video recorder.
// Made only while a camera page is open, so that nothing of the camera is
// touched before a person asks for it. `captured` gives the file written.
Item {
    id: view

    property bool torch: false
    readonly property bool recording: recorder.recorderState === MediaRecorder.RecordingState
    readonly property QtObject videoSink: output.videoSink

    signal captured(string path)
    signal failed(string message)

    function shoot() {
        capture.captureToFile("")
    }
    function startRecording() {
        recorder.record()
    }
    function stopRecording() {
        recorder.stop()
    }

    CaptureSession {
        camera: Camera {
            active: true
            torchMode: view.torch ? Camera.TorchOn : Camera.TorchOff
        }
        imageCapture: ImageCapture {
            id: capture
            onImageSaved: (requestId, path) => view.captured(path)
            onErrorOccurred: (requestId, error, message) => view.failed(message)
        }
        recorder: MediaRecorder {
            id: recorder
            onRecorderStateChanged: {
                if (recorder.recorderState === MediaRecorder.StoppedState && String(recorder.actualLocation) !== "")
                    view.captured(ImageTools.localPath(recorder.actualLocation))
            }
            onErrorOccurred: (error, message) => view.failed(message)
        }
        videoOutput: output
    }
    VideoOutput {
        id: output
        anchors.fill: parent
    }
}
