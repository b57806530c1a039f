import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Takes one picture or records one video with the camera, the recording
// stopping by itself after `maxSeconds`. `finished` gives the file's path,
// or an empty list when the person cancels.
Popup {
    id: page

    property bool video: false
    property int maxSeconds: 30
    property bool answered: false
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

        Loader {
            id: live
            Layout.fillWidth: true
            Layout.fillHeight: true
            active: page.visible
            sourceComponent: CameraView {
                onCaptured: path => page.done([path])
                onFailed: message => {
                    console.debug("camera failed", message)
                    page.done([])
                }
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
