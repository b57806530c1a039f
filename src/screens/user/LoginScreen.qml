import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel

// Sign-in with a user name (or e-mail address) and a password. The session
// controller posts the pair and, while it waits, shows the loader and keeps
// the button disabled; a refusal shows the server's message. Afterwards the
// screen opens the user's only shop, lets the user pick one of several, or
// goes to "/".
Page {
    id: screen
    objectName: "loginScreen"

    // Route parameters ("source" from "/phonescreen" is read and not used).
    property var params: ({})

    property string username: ""
    property string password: ""
    property bool passwordShown: false

    // Shops offered by the picker after a sign-in with more than one.
    property var pickerShops: []

    readonly property bool waiting: Shell.hasSession && AuthController.isSigningIn === true
    readonly property string windowClass: width >= 1200 ? "desktop" : width >= 600 ? "tablet" : "phone"

    signal signInRequested(string email, string password)

    function submit() {
        if (waiting)
            return;
        if (username.length === 0) {
            MessageService.showError(qsTr("A username/email is required to login"));
            return;
        }
        signInRequested(username, password);
        if (Shell.hasSession && typeof AuthController.signInWithPassword === "function")
            AuthController.signInWithPassword(username, password);
    }

    // After a successful sign-in: where to go by the shops of the reply.
    function signedIn(shops) {
        const list = shops || [];
        if (list.length === 0) {
            Shell.offAll("/");
        } else if (list.length === 1) {
            gotoShop(list[0]);
        } else {
            pickerShops = list;
            shopPicker.open();
        }
    }

    function gotoShop(shop) {
        shopPicker.close();
        if (Shell.hasSession && typeof AuthController.chooseShop === "function")
            AuthController.chooseShop(shop.id);
        const windowWidth = screen.Window.window ? screen.Window.window.width : screen.width;
        Shell.offAll(windowWidth <= 600 ? "/" : "/businesses/" + shop.id);
    }

    Connections {
        target: Shell.hasSession ? AuthController : null
        ignoreUnknownSignals: true
        function onPasswordSignInFinished(ok, shops) {
            if (ok)
                screen.signedIn(shops);
        }
    }

    Image {
        id: backdrop
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: PageFiles.exists("qrc:/Quorvel/assets/images/shop_login.jpg")
                ? "qrc:/Quorvel/assets/images/shop_login.jpg" : ""
    }

    ToolButton {
        objectName: "homeButton"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 8
        contentItem: Icon {
            name: "home"
            color: "white"
        }
        onClicked: Shell.offAll("/")
    }

    ContainerBlurWidget {
        id: panel
        anchors.centerIn: parent
        width: Math.min(300, screen.width - 32)
        height: Math.min(300, form.implicitHeight + 40)
        backdrop: backdrop
        opacityValue: 0.5
        radius: 8

        ColumnLayout {
            id: form
            anchors.fill: parent
            anchors.margins: 20
            spacing: 12

            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("Login")
                color: "white"
                font.pixelSize: 20
                font.bold: true
            }
            TextField {
                objectName: "usernameField"
                Layout.fillWidth: true
                placeholderText: qsTr("Username")
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                text: screen.username
                onTextChanged: screen.username = text
                onAccepted: passwordField.forceActiveFocus()
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                TextField {
                    id: passwordField
                    objectName: "passwordField"
                    Layout.fillWidth: true
                    placeholderText: qsTr("Password")
                    echoMode: screen.passwordShown ? TextInput.Normal : TextInput.Password
                    passwordCharacter: "•"
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                    text: screen.password
                    onTextChanged: screen.password = text
                    onAccepted: screen.submit()
                }
                ToolButton {
                    objectName: "passwordToggle"
                    text: screen.passwordShown ? qsTr("Hide") : qsTr("Show")
                    onClicked: screen.passwordShown = !screen.passwordShown
                }
            }
            Button {
                objectName: "loginButton"
                Layout.fillWidth: true
                text: qsTr("LOGIN")
                enabled: !screen.waiting
                highlighted: true
                onClicked: screen.submit()
            }
        }
    }

    Image {
        objectName: "productLogo"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        height: screen.windowClass === "desktop" ? 100 : screen.windowClass === "tablet" ? 70 : 50
        fillMode: Image.PreserveAspectFit
        source: PageFiles.exists("qrc:/Quorvel/assets/images/logos/logo_with_text-4x.png")
                ? "qrc:/Quorvel/assets/images/logos/logo_with_text-4x.png" : ""
    }

    Popup {
        id: shopPicker
        objectName: "shopPicker"
        parent: Overlay.overlay
        modal: true
        closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
        anchors.centerIn: parent
        width: Math.min(450, screen.width - 32)
        height: Math.min(600, screen.height - 32)

        ColumnLayout {
            anchors.fill: parent
            spacing: 0
            H16 {
                Layout.margins: 12
                text: qsTr("Select a shop")
            }
            MenuSeparator {
                Layout.fillWidth: true
            }
            ListView {
                objectName: "shopList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                model: screen.pickerShops
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "shopRow" + index
                    width: ListView.view.width
                    text: modelData.title || modelData.name || ""
                    icon.source: modelData.image || ""
                    icon.width: 50
                    icon.height: 50
                    icon.color: "transparent"
                    onClicked: screen.gotoShop(modelData)
                }
                ScrollBar.vertical: ScrollBar {}
            }
        }
    }
}
