pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Lensora
import Quorvel.Tiles
import Quorvel.Widgets

// The photo search's camera icon. Signed out, it explains the tool and sends
// to sign in; signed in without access, it explains who may use it and asks
// for early access; with access, it asks for the terms once, then for a
// photo (camera or gallery), touched up in the image editor, or a scanned
// code, and opens the feed search on it.
Item {
    id: widget
    objectName: "lensoraWidget"

    property color color: "white"
    // The icon's size in the sheets.
    property int size: 40
    readonly property string entry: LensoraApp.entry

    implicitWidth: 30
    implicitHeight: 30

    BoundLoader {
        anchors.fill: parent
        sourceComponent: widget.entry === "photo" ? photoEntry : sheetEntry
    }

    Component {
        id: sheetEntry
        BottomWidget {
            id: trigger
            objectName: widget.entry === "signin" ? "lensoraSignIn" : "lensoraAccess"
            Accessible.name: qsTr("Search by photo")
            initialSize: 0.9
            Icon {
                name: "camera"
                color: widget.color
                size: widget.entry === "signin" ? 30 : widget.size
            }
            sheet: Component {
                Column {
                    width: parent ? parent.width : 390
                    padding: 16
                    spacing: 16
                    LensoraIntro {
                        width: parent.width - 32
                    }
                    Rectangle {
                        width: parent.width - 32
                        height: box.implicitHeight + 32
                        radius: 8
                        color: Qt.rgba(0.13, 0.59, 0.95, widget.entry === "signin" ? 0.3 : 0.1)
                        Column {
                            id: box
                            x: 16
                            y: 16
                            width: parent.width - 32
                            spacing: 12
                            Label {
                                visible: widget.entry !== "signin"
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: qsTr("Who can access Lensora?")
                                font.pixelSize: 20
                                font.weight: Font.DemiBold
                            }
                            Label {
                                visible: widget.entry !== "signin"
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: qsTr("Lensora is useful when you don't know the name of the product you are looking for. QuorVel uses artificial intelligence to help customers find products just by taking a picture.")
                            }
                            Label {
                                textFormat: Text.PlainText
                                width: parent.width
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignHCenter
                                color: Themes.ink(Themes.primary, Material.theme === Material.Dark)
                                text: widget.entry === "signin"
                                    ? qsTr("Lensora is currently available only to connected users.")
                                    : qsTr("Lensora is unlimited only for users with at least 1 purchase or users with early access for testing.")
                            }
                            Label {
                                visible: widget.entry !== "signin"
                                width: parent.width
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignHCenter
                                color: Themes.ink(Themes.primary, Material.theme === Material.Dark)
                                text: qsTr("Tap 'Request access' to get a chance of being among the first Lensora testers.")
                            }
                            Button {
                                objectName: widget.entry === "signin" ? "lensoraLogin" : "lensoraRequestAccess"
                                anchors.horizontalCenter: parent.horizontalCenter
                                highlighted: true
                                text: widget.entry === "signin" ? qsTr("Login or Signup to continue") : qsTr("Request access")
                                onClicked: {
                                    trigger.close()
                                    if (widget.entry === "signin")
                                        Router.to("/privacyscreen?&hideLeading=1")
                                    else
                                        AuthController.sendLensoraRequest()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The picked photo comes back touched up in the image editor: "✓"
    // searches by it, leaving the editor otherwise searches nothing.
    Component {
        id: photoEntry
        NewProductFromImageWidget {
            objectName: "lensoraPhoto"
            count: 1
            handlesSaved: true
            withScan: true
            color: widget.color
            iconSize: 30
            terms: "/lensora_privacyscreen"
            termsAccepted: AuthController.lensoraTerms
            onPictureEdited: picture => LensoraApp.search(picture)
            onCode: text => LensoraApp.searchCode(text)
        }
    }
}
