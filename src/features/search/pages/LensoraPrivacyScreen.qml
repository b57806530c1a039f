pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Lensora
import Quorvel.Widgets

// The photo search's privacy agreement. "Accept" records the signed-in
// user's consent and goes back, where the photo choice goes on; "Decline"
// and the back arrow go back and change nothing, so the next tap asks again.
Page {
    id: screen
    objectName: "lensoraPrivacyScreen"

    property var params: ({})

    readonly property bool phone: width < 600
    readonly property bool landscapeTablet: !phone && width < 1024 && width > height
    readonly property bool desktop: width >= 1024
    readonly property real columnWidth: desktop ? width / 3 : landscapeTablet ? width / 2 : width

    header: ToolBar {
        height: 56
        Material.elevation: 0
        Material.background: screen.Material.backgroundColor
        Material.foreground: screen.Material.primaryTextColor
        ToolButton {
            Accessible.name: qsTr("Back")
            id: back
            objectName: "lensoraPrivacyBack"
            anchors.verticalCenter: parent.verticalCenter
            contentItem: Icon {
                name: "back"
                color: screen.Material.foreground
            }
            onClicked: Router.back()
        }
        Label {
            anchors.left: back.right
            anchors.right: theme.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Lensora Privacy Agreement")
            font.pixelSize: 18
            elide: Text.ElideRight
        }
        ThemeButton {
            id: theme
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Flickable {
        anchors.fill: parent
        anchors.bottomMargin: actions.height
        contentHeight: body.implicitHeight + 32
        clip: true
        Column {
            id: body
            x: (screen.width - screen.columnWidth) / 2 + 16
            y: 16
            width: screen.columnWidth - 32
            spacing: 12
            LensoraIntro {
                width: parent.width
                pictureSize: 200
            }
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Information we collect and save")
                font.pixelSize: 20
                font.weight: Font.DemiBold
            }
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("To provide you with relevant results, we constantly review, research, and train our algorithms through analysis of what users are searching for with the QuorVel Lensora tool. This means we will see what you submitted and the results.")
                font.pixelSize: 16
            }
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                color: Themes.ink(Themes.primary, Material.theme === Material.Dark)
                text: qsTr("Tap \"Accept\" to allow QuorVel to save and see your searched images.")
            }
        }
    }

    Row {
        id: actions
        anchors.bottom: parent.bottom
        x: (screen.width - screen.columnWidth) / 2 + 16
        width: screen.columnWidth - 32
        height: 64
        spacing: 16
        Button {
            objectName: "lensoraDecline"
            width: (parent.width - 16) / 2
            anchors.verticalCenter: parent.verticalCenter
            flat: true
            text: qsTr("Decline")
            onClicked: Router.back()
        }
        Button {
            objectName: "lensoraAccept"
            width: (parent.width - 16) / 2
            anchors.verticalCenter: parent.verticalCenter
            highlighted: true
            text: qsTr("Accept")
            onClicked: {
                LensoraApp.acceptTerms()
                Router.back()
            }
        }
    }
}
