import QtQuick
import Quorvel
import QtQuick.Layouts

// The wizard's basic details: names and country, each change written into
// the session user at once.
FormStep {
    objectName: "userDetailsForm"
    heading: qsTr("Basic details")
    explanations: [
        qsTr("Your profile details allows your family and friends to easily identify you when the receive notifications about your activities.")
    ]

    Repeater {
        model: [
            { label: qsTr("Full Name"), key: "name" },
            { label: qsTr("First Name"), key: "firstname" },
            { label: qsTr("Last Name"), key: "lastname" }
        ]
        TextFieldWidget {
            required property var modelData
            Layout.fillWidth: true
            label: modelData.label
            name: modelData.key
            initialValue: AuthController.user[modelData.key] || ""
            keyboardType: "text"
            onChanged: text => AuthController.setUserField(modelData.key, text)
        }
    }

    CountryFieldWidget {
        objectName: "userCountry"
        Layout.fillWidth: true
        enabled: true
        // The user is a JSON map: read untyped.
        readonly property var user: AuthController.user
        country: user.country || null
        onChanged: c => UserController.chooseCountry(c)
    }
}
