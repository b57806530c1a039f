import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A link shown as a QR code for another person to scan from the screen, and,
// when the caller sets `canShare`, a "Share" button that emits shared().
//
// The page is closed with the back control: as a routed page it goes back
// through the router; wherever it is shown, closeRequested() lets its holder
// close it.
Page {
    id: page
    objectName: "sharePage"

    property string link: ""
    // Whether the holder handles shared(); false: no "Share" button.
    property bool canShare: false

    signal shared()
    signal closeRequested()

    function share() {
        if (canShare)
            shared()
    }

    header: ToolBar {
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            ToolButton {
                objectName: "shareBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: {
                    page.closeRequested()
                    if (page.StackView.view)
                        Shell.back()
                }
            }
            Label {
                objectName: "shareTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Share")
                font.pixelSize: 20
                font.weight: Font.Medium
            }
        }
    }

    Rectangle {
        id: box
        objectName: "shareCodeBox"
        anchors.centerIn: parent
        width: 340
        height: width
        color: "white"

        Image {
            id: code
            objectName: "shareCode"
            anchors.fill: parent
            anchors.margins: 20
            source: page.link.length > 0 ? QrCodeImages.source(page.link) : ""
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
            smooth: false
            cache: false
        }
    }

    footer: Item {
        implicitHeight: page.canShare ? shareButton.implicitHeight + 24 : 0
        Button {
            id: shareButton
            objectName: "shareButton"
            visible: page.canShare
            anchors.centerIn: parent
            width: Math.min(parent.width - 24, 340)
            highlighted: true
            text: qsTr("Share")
            onClicked: page.share()
        }
    }
}
