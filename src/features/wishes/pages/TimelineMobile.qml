pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The timeline on phones and upright tablets: a black vertical pager whose
// first page is the landing; the friends' wishes follow, one a page, with a
// bar of four icons over them.
Page {
    id: page
    objectName: "timelineMobile"

    property var params: ({})
    // Room the home screen's bar and centre button take at the foot.
    property real footClearance: 0

    background: Rectangle {
        color: "black"
    }

    Timer {
        interval: 0
        running: true
        onTriggered: timelineStart.run(pager)
    }
    TimelineStart {
        id: timelineStart
    }

    WishPager {
        id: pager
        anchors.fill: parent
        adSlot: "timeline"
        firstPage: Component {
            TimelineLanding {
                footClearance: page.footClearance
            }
        }
    }

    Rectangle {
        objectName: "timelineTools"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 8
        width: tools.implicitWidth + 16
        height: tools.implicitHeight + 4
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.2)
        Row {
            id: tools
            anchors.centerIn: parent
            spacing: 16
            leftPadding: 4
            rightPadding: 4
            // Searching the wishes needs an account: signed out, the button
            // asks the person to log in.
            ToolButton {
                objectName: "timelineMobileSearch"
                Accessible.name: qsTr("Search")
                contentItem: Icon {
                    name: "search"
                    size: 30
                    color: "white"
                }
                onClicked: {
                    if (Shell.signedIn)
                        Shell.to("/search/wishes")
                    else
                        loginDialog.open()
                }
            }
            // Signed out, the plain icon asks the person to log in.
            NewProductFromImageWidget {
                objectName: "timelineFromPhoto"
                anchors.verticalCenter: parent.verticalCenter
                visible: Shell.signedIn
                iconSize: 30
                color: "white"
            }
            ToolButton {
                objectName: "timelineFromPhotoSignedOut"
                Accessible.name: qsTr("From a photo")
                visible: !Shell.signedIn
                contentItem: Icon {
                    name: "camera"
                    size: 30
                    color: "white"
                }
                onClicked: loginDialog.open()
            }
            ToolButton {
                objectName: "timelineGift"
                Accessible.name: qsTr("Gift")
                contentItem: Icon {
                    name: "gift"
                    size: 30
                    color: "white"
                }
                onClicked: Shell.to("/gift_finder")
            }
            CartButtonWidget {
                color: "white"
            }
        }
    }

    ConfirmDialog {
        id: loginDialog
        objectName: "timelineLoginDialog"
        title: ""
        question: qsTr("Please log in to use this feature.")
        confirmText: qsTr("Login")
        onAccepted: Shell.to("/privacyscreen")
    }
}
