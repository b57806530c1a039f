import QtQuick
import QtQuick.Dialogs
import Quorvel.Widgets

// Answers the picks that its owner (a view's model) asks the picker for:
// the file dialog for the gallery, the camera page for the camera, the
// cropper for a picture to cut to shape. A cancelled pick or crop answers an
// empty list.
Item {
    id: host

    required property QtObject owner
    property int pendingId: 0

    function answer(paths) {
        const id = host.pendingId
        host.pendingId = 0
        requests.answer(id, paths)
    }

    PickRequests {
        id: requests
        owner: host.owner
        onPick: (id, kind, camera, maxSeconds) => {
            host.pendingId = id
            if (camera) {
                cameraPage.video = kind === 2
                cameraPage.maxSeconds = maxSeconds
                cameraPage.open()
                return
            }
            files.fileMode = kind === 1 ? FileDialog.OpenFiles : FileDialog.OpenFile
            files.nameFilters = kind === 2
                ? [qsTr("Video") + " (*.mp4 *.mov *.m4v *.webm *.mkv *.avi *.3gp)"]
                : [qsTr("Photos") + " (*.jpg *.jpeg *.png *.webp *.bmp *.gif)"]
            files.open()
        }
        onCrop: (id, path, quality) => {
            host.pendingId = id
            cropper.path = path
            cropper.quality = quality
            cropper.open()
        }
    }

    CropScreen {
        id: cropper
        onCropped: path => host.answer([path])
        onCancelled: host.answer([])
    }

    FileDialog {
        id: files
        onAccepted: {
            const paths = []
            for (const u of selectedFiles)
                paths.push(ImageTools.localPath(u))
            host.answer(paths)
        }
        onRejected: host.answer([])
    }

    CameraPage {
        id: cameraPage
        onFinished: paths => host.answer(paths)
    }
}
