import QtQuick
import Quorvel.Controllers
import Quorvel.Widgets
import QtQuick.Controls

// The invitation to open a shop, on the pages that name themselves in
// `page`; nothing without a page, and nothing for a signed-in person who
// already owns a shop. `stacked`: an icon above centred texts; otherwise a
// list row with a blinking mark. A tap opens shop creation.
Item {
    id: banner
    objectName: "bannerWidget"

    property string page: ""
    property bool stacked: false

    readonly property bool shown: page.length > 0 && !(Shell.signedIn && AuthController.shops.count > 0)

    visible: shown
    implicitWidth: 300
    implicitHeight: shown ? (stacked ? card.implicitHeight : row.implicitHeight) : 0

    Pane {
        id: card
        objectName: "bannerCard"
        visible: banner.stacked
        width: parent.width
        padding: 16
        contentItem: Column {
            spacing: 6
            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "store"
                color: Themes.primary
                size: 40
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Start Selling On Quorvel")
                font.pixelSize: 18
                font.weight: Font.Bold
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Let us help you reach new markets and customers.")
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Create and manage your shop effortlessly.")
            }
        }
    }

    ItemDelegate {
        id: row
        objectName: "bannerRow"
        // Read, not drawn: the content item draws the title and the line under it.
        text: qsTr("Start Selling On Quorvel")
        visible: !banner.stacked
        width: parent.width
        onClicked: Shell.to("/create-shop")
        contentItem: Row {
            spacing: 12
            BlinkingIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: "store"
                color: Themes.primary
                size: 32
                duration: 800
            }
            Column {
                width: row.availableWidth - 44
                Label {
                    width: parent.width
                    text: qsTr("Start Selling On Quorvel")
                    font.weight: Font.Bold
                    elide: Text.ElideRight
                }
                Label {
                    width: parent.width
                    text: qsTr("Let us help you reach new markets and customers.")
                    wrapMode: Text.Wrap
                    opacity: 0.7
                }
            }
        }
    }

    // The card is no control of its own: a tap anywhere on it.
    MouseArea {
        objectName: "bannerTap"
        anchors.fill: parent
        enabled: banner.shown && banner.stacked
        onClicked: Shell.to("/create-shop")
    }
}
