import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Core

// The switch of record pictures in lists and forms: each tap turns them on
// or off and says which.
ToolButton {
    objectName: "toggleImages"
    text: DataController.showImages ? "\u{1F5BC}" : "\u{1F6AB}"
    Accessible.name: DataController.showImages ? qsTr("Hide images") : qsTr("Show images")
    onClicked: {
        DataController.showImages = !DataController.showImages
        MessageService.showInfo(DataController.showImages
            ? qsTr("You can now see images")
            : qsTr("Images are now off. Tap again to start seeing images"))
    }
}
