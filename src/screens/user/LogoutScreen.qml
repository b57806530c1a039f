import QtQuick
import Quorvel.Controllers
import Quorvel.Core
import Quorvel.Screens
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// Asks before signing out; once the session is gone the first tab of "/"
// shows. The route puts it in the common page frame.
Page {
    id: screen
    objectName: "logoutScreen"

    property var params: ({})

    signal logoutRequested()

    // The loader of a sign-out in progress (0 when none).
    property int loader: 0

    function finish() {
        // Only our own loader, and only while it is open: the new first page
        // must stay.
        if (loader)
            MessageService.closeLoader(loader);
        loader = 0;
        Shell.offAll("/");
        NavController.tabIndex = 0;
    }

    function logout() {
        logoutRequested();
        loader = MessageService.openLoader(false);
        AuthController.signOut();
    }

    Connections {
        target: AuthController
        function onSignedOut() {
            screen.finish();
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 16
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 18
            text: qsTr("Are you sure to logout?")
        }
        Button {
            objectName: "logoutButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Logout")
            onClicked: screen.logout()
        }
    }
}
