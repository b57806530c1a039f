import QtQuick
import Quorvel.Profile
import Quorvel.Widgets
import QtQuick.Layouts

// The wizard's last page: a few lines about the user.
FormStep {
    objectName: "userBioForm"
    heading: qsTr("About me")
    explanations: [
        qsTr("A brief description of you: If you plan to sell products on Quorvel, please include a bio of your business.")
    ]

    TextFieldWidget {
        Layout.fillWidth: true
        label: qsTr("About")
        name: "about"
        maxLines: 5
        initialValue: ProfileForm.about
        onChanged: text => ProfileForm.about = text
    }

}
