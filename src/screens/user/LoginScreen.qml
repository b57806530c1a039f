pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// Sign-in with a user name (or e-mail address) and a password. A shop's
// staff member registered on this machine is signed in at once; anyone else
// by the server. Afterwards the screen opens the user's only shop, lets the
// user pick one of several, or goes to "/".
Page {
    id: screen
    objectName: "loginScreen"

    // Route parameters ("source" from "/phonescreen" is read and not used).
    property var params: ({})

    property string username: ""
    property string password: ""
    property bool passwordShown: false

    readonly property string windowClass: {
        const w = screen.Window.window ? screen.Window.window.width : screen.width;
        return w >= 1200 ? "desktop" : w >= 600 ? "tablet" : "phone";
    }

    function submit() {
        actions.submit(username, password);
    }

    LoginActions {
        id: actions
        objectName: "loginActions"
        onShopsOffered: shopPicker.open()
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
        Accessible.name: qsTr("Home")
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
        // Light text and fields on the dark panel.
        Material.theme: Material.Dark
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
            HeadingLarge {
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
                model: actions.offeredShops
                delegate: ItemDelegate {
                    id: row
                    required property shop record
                    required property int index
                    objectName: "shopRow" + index
                    width: ListView.view.width
                    height: 66
                    property bool photoShown: false
                    contentItem: RowLayout {
                        spacing: 12
                        Item {
                            Layout.preferredWidth: 50
                            Layout.preferredHeight: 50
                            Image {
                                anchors.fill: parent
                                fillMode: Image.PreserveAspectCrop
                                source: row.record.image.length > 0 ? row.record.image : row.record.getPhotoUrl()
                                onStatusChanged: row.photoShown = status === Image.Ready
                            }
                            NotFoundWidget {
                                anchors.fill: parent
                                visible: !row.photoShown
                            }
                        }
                        Label {
                            textFormat: Text.PlainText
                            Layout.fillWidth: true
                            text: row.record.title
                            elide: Text.ElideRight
                        }
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: "#1F000000"
                        visible: row.index < row.ListView.view.count - 1
                    }
                    onClicked: {
                        shopPicker.close();
                        actions.chooseShop(index);
                    }
                }
                ScrollBar.vertical: ScrollBar {}
            }
        }
    }
}
