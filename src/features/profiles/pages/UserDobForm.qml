import QtQuick
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Widgets
import QtQuick.Layouts

// The wizard's birth-date page. The day picked sets the three numbers and
// the "d/M/yyyy" text of the session user; the record derives the date from them.
FormStep {
    id: form
    objectName: "userDobForm"
    heading: qsTr("Date Of Birth")
    explanations: [
        qsTr("Quorvel collects your birth date in order to notify your family and friends on your birthday, send you free gifts and promotions on your birthday, and celebrate you with others born in the same month as you.")
    ]

    BirthDateField {
        Layout.fillWidth: true
    }
}
