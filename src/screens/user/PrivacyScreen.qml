pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// Why signing in is asked for, the agreement to the terms and the privacy
// policy, and the way on to the login screen. Going on is the agreement:
// nothing is stored.
Page {
    id: screen
    objectName: "privacyScreen"

    property var params: ({})
    // Present or absent; the value is not looked at.
    readonly property bool hideLeading: params !== null && params !== undefined && params.hasOwnProperty("hideLeading")
    readonly property bool hasSource: params !== null && params !== undefined && params.hasOwnProperty("source")
    readonly property string source: hasSource ? String(params.source) : ""
    readonly property bool checkout: source === "checkout"

    readonly property string sourceText: source === "chat" ? qsTr("Please login to continue with the chat")
                                         : source === "create-shop" ? qsTr("Please login to continue with the shop creation")
                                         : qsTr("Please login to continue")

    function openTerms() {
        Helpers.openLink(UserScreens.remoteText("quorvel_terms_url"), false, true);
    }
    function openPolicy() {
        Helpers.openLink(UserScreens.remoteText("quorvel_policy_url"), false, true);
    }
    function goOn() {
        Shell.to("/phonescreen?source=" + source);
    }
    // The checkout group a guest goes on with.
    readonly property int checkoutGroupId: GroupController.checkoutGroupId
    function continueAsGuest() {
        Shell.back();
        Shell.to("/groups/" + checkoutGroupId);
    }

    header: ToolBar {
        Material.elevation: 0
        Material.background: screen.Material.backgroundColor
        Material.foreground: screen.Material.primaryTextColor
        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ToolButton {
                objectName: "privacyBack"
                Accessible.name: qsTr("Back")
                // The explicit arrow when asked for, else the usual one when
                // there is a page to go back to.
                visible: screen.hideLeading || Router.depth > 1
                contentItem: Icon {
                    name: "back"
                    color: screen.Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                textFormat: Text.PlainText
                objectName: "privacyTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: screen.hideLeading ? qsTr("Login to continue") : qsTr("Privacy and permissions")
                font.pixelSize: 20
                font.bold: true
            }
        }
        ThemeButton {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    ResponsiveLayout {
        id: layout
        anchors.fill: parent
        readonly property real share: windowClass === "desktop" ? 1 / 3 : 1
        phoneWidget: body
        tabletWidget: body
        desktopWidget: body
    }

    Component {
        id: body
        Flickable {
            contentHeight: column.implicitHeight + 40
            clip: true

            Column {
                id: column
                width: parent.width * layout.share
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                spacing: 16
                readonly property real blockWidth: Math.min(width - 32, 500)

                Image {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 250
                    fillMode: Image.PreserveAspectFit
                    source: PageFiles.exists("qrc:/Quorvel/assets/images/login.png") ? "qrc:/Quorvel/assets/images/login.png" : ""
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "QUORVEL"
                    font.pixelSize: 32
                    font.bold: true
                    color: Themes.look(Material.theme === Material.Dark).primaryText
                }

                Rectangle {
                    objectName: "sourceBox"
                    visible: screen.hasSource
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: column.blockWidth
                    height: boxContent.implicitHeight + 24
                    radius: 8
                    color: Qt.rgba(0.13, 0.59, 0.95, 0.12)
                    Item {
                        id: boxContent
                        anchors.fill: parent
                        anchors.margins: 12
                        implicitHeight: screen.checkout ? details.implicitHeight : sourceLabel.implicitHeight
                        Label {
                            textFormat: Text.PlainText
                            id: sourceLabel
                            objectName: "sourceText"
                            visible: !screen.checkout
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.WordWrap
                            text: screen.sourceText
                        }
                        Loader {
                            id: details
                            objectName: "accountDetails"
                            readonly property url file: "qrc:/Quorvel/Carts/AccountDetails.qml"
                            width: parent.width
                            active: screen.checkout
                            source: active ? file : ""
                        }
                    }
                }

                Label {
                    objectName: "consentLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: column.blockWidth
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    linkColor: Themes.primary
                    text: qsTr("By signing up, I agree to the ") + "<a href=\"terms\">" + qsTr("Terms ") + "</a>"
                          + qsTr("and ") + "<a href=\"policy\">" + qsTr("Privacy policy") + "</a>"
                    onLinkActivated: link => link === "terms" ? screen.openTerms() : screen.openPolicy()
                }

                Button {
                    objectName: "continueButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: column.blockWidth
                    highlighted: true
                    text: screen.checkout ? qsTr("Continue to Signup") : qsTr("Login To Continue")
                    icon.source: ""
                    onClicked: screen.goOn()
                }

                Button {
                    objectName: "guestButton"
                    visible: screen.checkout
                    anchors.horizontalCenter: parent.horizontalCenter
                    flat: true
                    text: qsTr("Continue as Guest")
                    onClicked: screen.continueAsGuest()
                }

                Label {
                    id: poweredBy
                    objectName: "poweredBy"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "Powered by Ostrel Networks"
                    MouseArea {
                        anchors.fill: parent
                        Accessible.role: Accessible.Link
                        Accessible.name: poweredBy.text
                        Accessible.onPressAction: Helpers.openLink(UserScreens.makerSite, false, true)
                        onClicked: Helpers.openLink(UserScreens.makerSite, false, true)
                    }
                }
            }
        }
    }
}
