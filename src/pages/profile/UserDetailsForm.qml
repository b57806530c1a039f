import QtQuick
import Quorvel.Profile
import Quorvel.Widgets
import QtQuick.Layouts

// The wizard's basic details: names and country, each change written into
// the session user at once.
FormStep {
    objectName: "userDetailsForm"
    heading: qsTr("Basic details")
    explanations: [
        qsTr("Your profile details allows your family and friends to easily identify you when the receive notifications about your activities.")
    ]


    TextFieldWidget {
        Layout.fillWidth: true
        label: qsTr("Full Name")
        name: "name"
        initialValue: ProfileForm.name
        keyboardType: "text"
        onChanged: text => ProfileForm.name = text
    }
    TextFieldWidget {
        Layout.fillWidth: true
        label: qsTr("First Name")
        name: "firstname"
        initialValue: ProfileForm.firstname
        keyboardType: "text"
        onChanged: text => ProfileForm.firstname = text
    }
    TextFieldWidget {
        Layout.fillWidth: true
        label: qsTr("Last Name")
        name: "lastname"
        initialValue: ProfileForm.lastname
        keyboardType: "text"
        onChanged: text => ProfileForm.lastname = text
    }

    CountryFieldWidget {
        objectName: "userCountry"
        Layout.fillWidth: true
        enabled: true
        country: ProfileForm.country
        onChanged: c => ProfileForm.chooseCountry(c)
    }
}
