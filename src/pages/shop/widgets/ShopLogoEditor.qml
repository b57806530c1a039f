import QtQuick
import QtQuick.Controls
import Quorvel.Media
import Quorvel.Records
import Quorvel.Shops

// The editor is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The image editor over the whole window, on the logo just picked: "Done"
// hands the edited picture to the shop's editor, which uploads it; leaving
// otherwise changes nothing.
Popup {
    id: logoEditor
    objectName: "shopLogoEditor"

    required property ShopWizard wizard
    property photo photo

    // The files a logo picker gave; nothing happens without a picture.
    function edit(files) {
        const picked = wizard.pickedLogo(files)
        if (!picked.hasBytes)
            return
        photo = picked
        open()
    }

    parent: Overlay.overlay
    x: 0
    y: 0
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    modal: true
    focus: true
    padding: 0
    closePolicy: Popup.CloseOnEscape
    Loader {
        anchors.fill: parent
        active: logoEditor.visible
        sourceComponent: ImageEditor {
            photo: logoEditor.photo
            onDone: edited => logoEditor.wizard.takeLogo(edited)
            onClosed: logoEditor.close()
        }
    }
}
