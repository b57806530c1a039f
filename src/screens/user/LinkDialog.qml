import QtQml
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Screens

// "Create from a link": the address of a product on another site becomes
// the draft of a new product.
SessionDialog {
    id: dialog
    objectName: "linkDialog"
    title: qsTr("Create from a link")
    confirmText: qsTr("Continue")
    confirmEnabled: link.text.trim().length > 0
    onAboutToShow: link.text = ""
    onConfirmed: {
        ProductController.setLink(link.text.trim())
        if (ProductController.loadPreview())
            dialog.close()
    }
    TextField {
        id: link
        objectName: "linkField"
        Layout.fillWidth: true
        placeholderText: qsTr("Paste the link of the product")
        inputMethodHints: Qt.ImhUrlCharactersOnly
    }

    Connections {
        target: NavController
        function onLinkDialogRequested() {
            dialog.open()
        }
    }
}
