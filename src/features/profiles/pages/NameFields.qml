import QtQuick
import QtQuick.Layouts
import Quorvel.Profile
import Quorvel.Widgets

// The user's display name, then the first and last names: one under the
// other, or the two side by side on wide windows.
ColumnLayout {
    id: fields

    property bool sideBySide: false

    spacing: 24

    TextFieldWidget {
        Layout.fillWidth: true
        label: qsTr("Full Name")
        name: "name"
        initialValue: ProfileForm.name
        keyboardType: "text"
        onChanged: text => ProfileForm.name = text
    }
    GridLayout {
        objectName: "nameGrid"
        Layout.fillWidth: true
        columns: fields.sideBySide ? 2 : 1
        columnSpacing: 24
        rowSpacing: 24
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
    }
}
