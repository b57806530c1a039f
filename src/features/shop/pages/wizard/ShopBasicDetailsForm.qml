import QtQuick
import QtQuick.Layouts
import Quorvel.Shops
import Quorvel.Widgets

// The wizard's name and description of the shop.
ShopStep {
    id: step
    objectName: "shopBasicDetailsForm"

    required property ShopWizard wizard

    heading: qsTr("Basic details")
    line: qsTr("Tell your unique story and capture your brand essence")

    TextFieldWidget {
        objectName: "shopTitleField"
        Layout.fillWidth: true
        label: qsTr("Shop Title")
        name: "title"
        initialValue: step.wizard.shop.title
        onChanged: text => step.wizard.setTitle(text)
    }
    TextFieldWidget {
        objectName: "shopDescriptionField"
        Layout.fillWidth: true
        label: qsTr("Shop Description")
        name: "description"
        maxLines: 6
        initialValue: step.wizard.shop.description
        onChanged: text => step.wizard.setDescription(text)
    }
}
