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


    NameFields {
        Layout.fillWidth: true
        spacing: 16
    }

    CountryFieldWidget {
        objectName: "userCountry"
        Layout.fillWidth: true
        enabled: true
        country: ProfileForm.country
        onChanged: c => ProfileForm.chooseCountry(c)
    }
}
