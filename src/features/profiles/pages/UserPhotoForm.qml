import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets
import QtQuick.Layouts

// The wizard's picture page: each picture picked is uploaded and becomes the
// session user's avatar when the server takes it.
FormStep {
    objectName: "userPhotoForm"
    heading: qsTr("Lets start by setting a profile picture")
    explanations: [
        qsTr("You profile picture allows your family and friends to easily identify you and your updates."),
        qsTr("Tap the camera icon to upload a profile picture either by taking a new one or from your gallery.")
    ]
    explanationAlignment: Text.AlignHCenter

    ProfileWidget {
        objectName: "userAvatar"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 16
        imageUrl: AuthController.user.avatar
        editable: true
        circular: true
        onChanged: files => {
            if (files && files.length > 0)
                UserController.uploadAvatar(files)
        }
    }
}
