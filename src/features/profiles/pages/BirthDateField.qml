import QtQuick
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Widgets

// The birth date of the session user: from 200 years back to 1 January ten
// years back, 12 years back while none is set.
DateFieldWidget {
    id: field
    objectName: "userDob"
    label: qsTr("Date of birth")
    name: "dateOfBirth"
    date: field.toDate(UserController.initialBirthDate(AuthController.user))
    firstDate: field.toDate(UserController.firstBirthDate())
    lastDate: field.toDate(UserController.lastBirthDate())
    onChanged: picked => ProfileForm.chooseBirthDate(picked.getFullYear(), picked.getMonth() + 1, picked.getDate())

    function toDate(d) {
        return new Date(d.year, d.month - 1, d.day)
    }
}
