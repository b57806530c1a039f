pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// The three-page introduction before signing in: what the service offers,
// English or French, then on to the consent screen (or back to the start
// when a user is already stored).
Page {
    id: onboarding
    objectName: "onboardingScreen"

    property var params: ({})
    property int currentPage: 0
    readonly property bool tall: height >= 700

    background: BlueBackground {
    }

    readonly property var slides: [{
            "icon": "people",
            "title": qsTr("Share your wishlist\nwith friends and family"),
            "text": qsTr("Help your family and friends get you the best wishes you want by creating wish lists for various occasions."),
            "tallWidth": 300,
            "shortWidth": 200
        }, {
            "icon": "heart",
            "title": qsTr("See all your\nfriends and family wishlists"),
            "text": qsTr("Wondering what your friend may want as a wedding or birthday gift? Check out your friends and family's wishlists to see what they want as gifts."),
            "tallWidth": 210,
            "shortWidth": 170
        }, {
            "icon": "gift",
            "title": qsTr("Create a gift basket\nfor your loved ones."),
            "text": qsTr("Select from our variety of products or add your own to make a gift basket for a loved one."),
            "tallWidth": 300,
            "shortWidth": 200
        }]

    Button {
        objectName: "skipButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        flat: true
        text: qsTr("Skip")
        // It lies on the lightest blue, at the top, where white does not read.
        Material.foreground: Themes.inkOn(Themes.blueGradient[0])
        onClicked: AuthController.loginOrHome()
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -30
        width: Math.min(parent.width - 48, 640)
        spacing: 16

        ListView {
            id: slides
            objectName: "onboardingPages"
            width: parent.width
            height: onboarding.tall ? 500 : 400
            clip: true
            orientation: ListView.Horizontal
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            // "Next" slides over 500 ms, eased.
            highlightMoveDuration: 500
            highlightMoveVelocity: -1
            boundsBehavior: Flickable.StopAtBounds
            onCurrentIndexChanged: onboarding.currentPage = currentIndex
            // A resized window keeps the current page in view.
            onWidthChanged: positionViewAtIndex(currentIndex, ListView.Beginning)
            model: onboarding.slides
            delegate: Item {
                id: slide
                required property var modelData
                // One slide fills the view.
                width: slides.width
                height: slides.height
                Column {
                    anchors.centerIn: parent
                    width: parent.width
                    spacing: 24
                    Rectangle {
                        // Picture of the slide.
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: onboarding.tall ? slide.modelData.tallWidth : slide.modelData.shortWidth
                        height: width * 0.8
                        radius: 24
                        color: Qt.rgba(1, 1, 1, 0.15)
                        Icon {
                            anchors.centerIn: parent
                            name: slide.modelData.icon
                            color: "white"
                            size: parent.height * 0.6
                        }
                    }
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: slide.modelData.title
                        color: "white"
                        font.pixelSize: onboarding.tall ? 26 : 18
                        font.family: "CM Sans Serif"
                        lineHeight: 1.5
                        wrapMode: Text.Wrap
                    }
                    Label {
                        textFormat: Text.PlainText
                        width: parent.width
                        text: slide.modelData.text
                        color: "white"
                        font.pixelSize: onboarding.tall ? 18 : 14
                        lineHeight: 1.2
                        wrapMode: Text.Wrap
                    }
                }
            }
        }

        Row {
            objectName: "pageIndicator"
            spacing: 8
            Repeater {
                model: 3
                Rectangle {
                    required property int index
                    height: 8
                    radius: 4
                    width: index === onboarding.currentPage ? 24 : 16
                    color: index === onboarding.currentPage ? "white" : "#90CAF9"
                    Behavior on width  {
                        NumberAnimation {
                            duration: 150
                        }
                    }
                }
            }
        }
    }

    Row {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: onboarding.currentPage < 2
        Button {
            objectName: "englishButton"
            flat: true
            text: "English"
            Material.foreground: "white"
            onClicked: Shell.switchLanguage("en")
        }
        Button {
            objectName: "frenchButton"
            flat: true
            text: "Français"
            Material.foreground: "white"
            onClicked: Shell.switchLanguage("fr")
        }
    }

    Button {
        objectName: "nextButton"
        // Read, not drawn: the content item draws it.
        text: qsTr("Next")
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        visible: onboarding.currentPage < 2
        flat: true
        Material.foreground: "white"
        contentItem: Row {
            spacing: 8
            Label {
                text: qsTr("Next")
                color: "white"
                font.pixelSize: 18
                anchors.verticalCenter: parent.verticalCenter
            }
            Icon {
                name: "forward"
                color: "white"
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        onClicked: slides.incrementCurrentIndex()
    }

    Rectangle {
        objectName: "getStartedBar"
        visible: onboarding.currentPage === 2
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 72
        color: "white"
        Button {
            objectName: "getStartedButton"
            anchors.centerIn: parent
            flat: true
            text: qsTr("Get started")
            font.pixelSize: 18
            font.bold: true
            Material.foreground: "#0D47A1"
            onClicked: AuthController.loginOrHome()
        }
    }
}
