import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// A shop's round 40 x 40 avatar with a small blue shop badge at its top
// right. The picture opens the shop's quick view, the rest of the head its
// details. Without a shop (`hasShop` false) it shows the placeholder and
// takes no taps.
Item {
    id: head
    objectName: "shopHead"

    property shop shop
    property bool hasShop: DisplayRules.idOf(shop) > 0

    // Until the quick views exist both taps open the shop's page; `grid`
    // asks for the quick view.
    function open(grid: bool) {
        Shell.to("/shops/" + DisplayRules.idOf(shop))
    }

    implicitWidth: 40
    implicitHeight: 40

    MouseArea {
        objectName: "shopHeadArea"
        anchors.fill: parent
        enabled: head.hasShop
        onClicked: head.open(false)
    }
    // The picture cut to a circle; its tap opens the quick view.
    ImageWidgetNoEvent {
        objectName: "shopHeadPicture"
        anchors.fill: parent
        url: head.hasShop ? head.shop.image : ""
        shape: ImageWidgetNoEvent.Circle
        errorWidget: Component { NotFoundWidget {} }
        MouseArea {
            objectName: "shopHeadPictureTap"
            anchors.fill: parent
            enabled: head.hasShop
            onClicked: head.open(true)
        }
    }
    Rectangle {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 2
        anchors.rightMargin: 2
        width: 10
        height: 10
        radius: 3
        color: "#2196F3"
        Icon {
            anchors.centerIn: parent
            name: "store"
            size: 8
            color: "white"
        }
    }
}
