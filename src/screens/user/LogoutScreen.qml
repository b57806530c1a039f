import QtQuick
import Quorvel
import QtQuick.Controls
import QtQuick.Controls.Material

// Asks before signing out; once the session is gone the first tab of "/"
// shows. The route puts it in the common page frame.
Page {
    id: screen
    objectName: "logoutScreen"

    property var params: ({})

    signal logoutRequested()

    function logout() {
        logoutRequested();
        const loader = typeof MessageService !== "undefined" ? MessageService.openLoader(false) : 0;
        const finish = function () {
            // Only our own loader, and only while it is open: the new first
            // page must stay.
            if (loader)
                MessageService.closeLoader(loader);
            Shell.offAll("/");
            if (typeof NavController !== "undefined")
                NavController.tabIndex = 0;
        };
        const done = Shell.hasSession && typeof AuthController.logout === "function" ? AuthController.logout() : undefined;
        if (done && typeof done.then === "function")
            done.then(finish);
        else
            finish();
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
