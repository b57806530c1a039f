import QtQuick
import Quorvel.Media
import Quorvel.Shops

// The image editor over the whole window, on the logo just picked: "Done"
// hands the edited picture to the shop's editor, which uploads it; leaving
// otherwise changes nothing.
ImageEditorPopup {
    id: logoEditor
    objectName: "shopLogoEditor"

    required property ShopWizard wizard

    // The files a logo picker gave; nothing happens without a picture.
    function pick(files) {
        const picked = wizard.pickedLogo(files)
        if (picked.hasBytes)
            edit(picked)
    }

    onEdited: photo => logoEditor.wizard.takeLogo(photo)
}
