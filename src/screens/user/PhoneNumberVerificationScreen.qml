pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// The six-digit code of a phone sign-in: the sixth character starts the
// check at once, there is no button. Under the field the countdown offers
// the other ways to sign in after a minute.
Page {
    id: screen
    objectName: "phoneVerificationScreen"

    property var params: ({})
    // Read when the page is made; the session holds the id that is checked.
    readonly property string verificationId: params && params.verificationId !== undefined ? String(params.verificationId) : ""

    function codeChanged(text, field) {
        if (text.length !== 6)
            return;
        AuthController.verifyCode(text);
        // The on-screen keyboard goes with the focus.
        if (field)
            field.focus = false;
    }

    header: ToolBar {
        Material.elevation: 0
        Material.background: screen.Material.backgroundColor
        Material.foreground: screen.Material.primaryTextColor
        ToolButton {
            objectName: "verificationBack"
            Accessible.name: qsTr("Back")
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Icon {
                name: "back"
                color: screen.Material.foreground
            }
            onClicked: Shell.back()
        }
        ThemeButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    ResponsiveLayout {
        id: layout
        anchors.fill: parent
        // Phone: the whole window; tablet: the middle half in landscape;
        // desktop: the middle third.
        readonly property real share: windowClass === "desktop" ? 1 / 3
                                      : windowClass === "tablet" && landscape ? 1 / 2 : 1
        phoneWidget: form
        tabletWidget: form
        desktopWidget: form
    }

    Component {
        id: form
        Item {
            Column {
                objectName: "verificationColumn"
                width: parent.width * layout.share
                anchors.centerIn: parent
                spacing: 20

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 22
                    text: qsTr("Enter 6 digits verification code sent to your number.")
                }
                TextField {
                    id: codeField
                    objectName: "verificationCode"
                    property string name: "verification_code"
                    width: 200
                    anchors.horizontalCenter: parent.horizontalCenter
                    placeholderText: qsTr("Verification Code")
                    text: ""
                    horizontalAlignment: TextInput.AlignHCenter
                    inputMethodHints: Qt.ImhDigitsOnly
                    onTextChanged: screen.codeChanged(text, codeField)
                }
                SmsCountDownWidget {
                    width: parent.width
                }
            }
        }
    }
}
