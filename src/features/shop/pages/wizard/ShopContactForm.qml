import QtQuick
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The wizard's contact numbers and links of the shop.
ShopStep {
    id: step
    objectName: "shopContactForm"

    required property ShopWizard wizard

    heading: qsTr("Contact details")
    line: qsTr("Share your contact information for seamless customer communication.")

    TextFieldWidget {
        objectName: "shopPhoneField"
        Layout.fillWidth: true
        label: qsTr("Phone number")
        name: "phone"
        keyboardType: "phone"
        initialValue: step.wizard.shop.phone
        onChanged: text => step.wizard.setPhone(text)
    }
    TextFieldWidget {
        objectName: "shopEmailField"
        Layout.fillWidth: true
        label: qsTr("Email")
        name: "email"
        keyboardType: "email"
        initialValue: step.wizard.shop.email
        onChanged: text => step.wizard.setEmail(text)
    }
    TextFieldWidget {
        objectName: "shopWhatsappField"
        Layout.fillWidth: true
        label: qsTr("WhatsApp Number")
        name: "whatsapp"
        keyboardType: "phone"
        initialValue: step.wizard.shop.whatsapp
        onChanged: text => step.wizard.setWhatsapp(text)
    }
    TextFieldWidget {
        objectName: "shopFacebookField"
        Layout.fillWidth: true
        label: qsTr("Facebook link")
        name: "facebook"
        keyboardType: "url"
        initialValue: step.wizard.shop.facebook
        onChanged: text => step.wizard.setFacebook(text)
    }
}
