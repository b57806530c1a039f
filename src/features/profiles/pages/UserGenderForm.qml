import QtQuick
import Quorvel.Profile
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Layouts

// The wizard's gender page: three tiles, the user's own marked.
FormStep {
    objectName: "userGenderForm"
    heading: qsTr("Gender")
    explanations: [ qsTr("Quorvel collects your gender to show you amazing promotions based on your gender.") ]


    HeadingLarge {
        Layout.fillWidth: true
        text: qsTr("Gender")
    }
    GenderChoice {
        Layout.fillWidth: true
    }
}
