import QtQuick
import Quorvel.Controllers
import Quorvel.Screens
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// The other ways to sign in: Facebook and Google, each switched by remote
// configuration when the card is made, and the user name with a password.
Pane {
    id: card
    objectName: "loginWithSocial"

    property bool facebookEnabled: UserScreens.remoteFlag("login_with_facebook")
    property bool googleEnabled: UserScreens.remoteFlag("login_with_google")
    readonly property bool dark: Shell.darkMode

    Material.elevation: 2
    padding: 16

    Column {
        anchors.fill: parent
        spacing: 10

        Label {
            objectName: "socialHint"
            visible: card.facebookEnabled && card.googleEnabled
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Tap on Facebook or Google to create an account or sign in to your account.")
        }

        Button {
            objectName: "facebookButton"
            visible: card.facebookEnabled
            width: parent.width
            Material.background: "#1877F2"
            Material.foreground: "white"
            contentItem: Row {
                spacing: 10
                Label {
                    text: "f"
                    color: "white"
                    font.bold: true
                    font.pixelSize: 20
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: qsTr("Sign in With Facebook")
                    color: "white"
                    anchors.verticalCenter: parent.verticalCenter
                }
                Icon {
                    name: "forward"
                    color: "white"
                    size: 18
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            onClicked: AuthController.signInWithFacebook()
        }

        Button {
            id: google
            objectName: "googleButton"
            visible: card.googleEnabled
            width: parent.width
            // Only this button follows the theme.
            Material.background: card.dark ? "#4285F4" : "white"
            readonly property color textColor: card.dark ? "white" : "#757575"
            readonly property string mark: card.dark ? "qrc:/Quorvel/assets/images/google/btn_google_dark_normal_ios.png"
                                                     : "qrc:/Quorvel/assets/images/google/btn_google_light_normal_ios.png"
            contentItem: Row {
                spacing: 10
                Image {
                    source: PageFiles.exists(google.mark) ? google.mark : ""
                    width: 24
                    height: 24
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: qsTr("Sign in With Google")
                    color: google.textColor
                    anchors.verticalCenter: parent.verticalCenter
                }
                Icon {
                    name: "forward"
                    color: google.textColor
                    size: 18
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            onClicked: AuthController.signInWithGoogle()
        }

        Button {
            objectName: "passwordLoginButton"
            width: parent.width
            text: qsTr("Login with Username and Password")
            onClicked: Shell.to("/login")
        }
    }
}
