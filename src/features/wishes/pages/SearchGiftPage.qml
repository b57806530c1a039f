pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The gift finder's page: it records that it was viewed and frames the gift
// request of the listing controller; a link naming a listing section opens
// the listing search on it at once.
Page {
    id: page
    objectName: "searchGiftPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string section: String(page.routeParams["section"] || "")

    // Once the page is in: the page stack takes no new page while it is
    // still putting this one on.
    Timer {
        interval: 0
        running: page.section !== ""
        onTriggered: {
            SellController.selectedCategories = []
            Shell.to("/sells/search?section=" + encodeURIComponent(page.section))
        }
    }
    Timer {
        interval: 0
        running: true
        onTriggered: ViewRecords.postFor("gift", DisplayRules.idOf(SellController.gift))
    }

    header: ToolBar {
        Material.background: page.Material.backgroundColor
        Material.foreground: page.Material.primaryTextColor
        Material.elevation: 0
        Row {
            anchors.fill: parent
            spacing: 8
            ToolButton {
                objectName: "giftBack"
                Accessible.name: qsTr("Back")
                contentItem: Icon {
                    name: "back"
                    color: page.Material.primaryTextColor
                }
                onClicked: Shell.back()
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Gift finder")
                font.pixelSize: 20
                font.bold: true
            }
        }
        // The conversation about the gift request, once the server knows it.
        Rectangle {
            objectName: "giftContact"
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            visible: DisplayRules.idOf(SellController.gift) > 0
            width: contact.implicitWidth + 24
            height: 32
            radius: 16
            color: Themes.primary
            Row {
                id: contact
                anchors.centerIn: parent
                spacing: 6
                Icon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chat"
                    size: 18
                    color: "white"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Contact Us")
                    color: "white"
                    font.pixelSize: 14
                    font.bold: true
                }
            }
            MouseArea {
                anchors.fill: parent
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Contact Us")
                Accessible.onPressAction: giftChat()
                onClicked: giftChat()
                function giftChat() {
                    ChatWidgetOpener.open(SellController.gift, DisplayRules.idOf(SellController.gift), "gift")
                }
            }
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: form.implicitHeight + 70
        boundsBehavior: Flickable.DragOverBounds
        GiftFinderFormWidget {
            id: form
            width: parent.width
            actions: true
            gift: SellController.gift
        }
    }

    LoadingWidget {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        height: 50
        visible: SellController.loadingSells
    }
}
