import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Profile
import Quorvel.Widgets

// "Edit Profile": the signed-in user's picture, gender, names, birth date,
// about text and country, edited in place; "Save" checks the names and
// sends the whole profile.
Page {
    id: page
    objectName: "profileFormPage"

    property var params: ({})

    readonly property int windowWidth: page.Window.window ? page.Window.window.width : page.width
    readonly property string windowClass: windowWidth >= 1200 ? "desktop" : windowWidth >= 600 ? "tablet" : "phone"
    // The side columns' and the form's weights: 1 : 2 : 1 on tablets, 2 : 3 : 2 on desktops.
    readonly property real formShare: windowClass === "desktop" ? 3 / 7 : windowClass === "tablet" ? 2 / 4 : 1

    header: ToolBar {
        Material.background: page.Material.backgroundColor
        Material.foreground: page.Material.foreground
        Material.elevation: 0
        RowLayout {
            anchors.fill: parent
            ToolButton {
                objectName: "profileFormBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon { name: "back"; color: page.Material.foreground }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Edit Profile")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "profileSave"
                Layout.rightMargin: 16
                highlighted: true
                text: qsTr("Save")
                onClicked: ProfileActions.save()
            }
        }
    }

    Flickable {
        id: body
        objectName: "profileFormBody"
        anchors.fill: parent
        contentHeight: form.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        ColumnLayout {
            id: form
            x: (body.width - width) / 2
            y: 24
            width: body.width * page.formShare - 64
            spacing: 24

            ProfileWidget {
                objectName: "profileFormAvatar"
                Layout.alignment: Qt.AlignHCenter
                imageUrl: AuthController.user.avatar
                editable: true
                circular: true
                onChanged: files => {
                    if (files && files.length > 0)
                        ProfileActions.pickAvatar(files)
                }
            }
            Label {
                text: qsTr("Gender")
                font.pixelSize: 16
                font.bold: true
            }
            GenderChoice {
                Layout.fillWidth: true
                Layout.topMargin: -16
            }
            NameFields {
                Layout.fillWidth: true
                sideBySide: page.windowClass !== "phone"
            }
            BirthDateField {
                Layout.fillWidth: true
            }
            TextFieldWidget {
                Layout.fillWidth: true
                label: qsTr("About")
                name: "about"
                maxLines: 5
                initialValue: ProfileForm.about
                onChanged: text => ProfileForm.about = text
            }
            CountryFieldWidget {
                objectName: "profileFormCountry"
                Layout.fillWidth: true
                enabled: true
                country: ProfileForm.country
                onChanged: c => ProfileForm.chooseCountry(c)
            }
        }
    }
}
