import QtQuick
import Quorvel.Widgets
import QtQuick.Dialogs

// Lets the user pick one picture (chooseImage) or several (chooseImages) from
// the machine's files. `picked` carries the local paths; cancelling gives an
// empty list.
Item {
    id: picker
    signal picked(var paths)

    function chooseImage() {
        dialog.fileMode = FileDialog.OpenFile
        dialog.open()
    }
    function chooseImages() {
        dialog.fileMode = FileDialog.OpenFiles
        dialog.open()
    }

    FileDialog {
        id: dialog
        nameFilters: [qsTr("Gallery") + " (*.jpg *.jpeg *.png *.webp *.bmp *.gif)"]
        onAccepted: {
            const paths = []
            for (const u of selectedFiles)
                paths.push(ImageTools.localPath(u))
            console.debug("picked images", paths.length)
            picker.picked(paths)
        }
        onRejected: {
            console.debug("pick images null")
            picker.picked([])
        }
    }
}
