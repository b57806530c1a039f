import QtQuick
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The wizard's logo, uploaded as it is picked, and the shop's photos, sent
// with the shop.
ShopStep {
    id: step
    objectName: "shopMediaForm"

    required property ShopWizard wizard

    heading: qsTr("Media Magic")
    line: qsTr("Upload your logo and dazzling photos to make your shop irresistible.")

    ProfileWidget {
        objectName: "shopMediaLogo"
        Layout.alignment: Qt.AlignHCenter
        circular: true
        editable: true
        imageHeight: 150
        imageUrl: step.wizard.shop.image
        onChanged: files => logoEditor.pick(files)
    }
    ShopLogoEditor {
        id: logoEditor
        wizard: step.wizard
    }
    ShopPhotoHeader {
        Layout.fillWidth: true
        wizard: step.wizard
        followDots: false
        showLogo: false
    }
}
