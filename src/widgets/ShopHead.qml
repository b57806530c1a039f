pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Widgets

// A shop's round 40 x 40 avatar with a small blue shop badge at its top
// right. A tap opens the shop's quick view. Without a shop (`hasShop`
// false) it shows the placeholder and takes no taps. The round picture is
// made only for a shop that has one: pagers make a head for every page they
// pass, and a picture box is two canvases and a spinner.
Item {
    id: head
    objectName: "shopHead"

    property shop shop
    property bool hasShop: DisplayRules.idOf(shop) > 0
    readonly property string image: head.hasShop ? head.shop.image.trim() : ""

    // Until the quick views exist both taps open the shop's page; `grid`
    // asks for the quick view.
    function open(grid: bool) {
        Shell.to("/shops/" + DisplayRules.idOf(shop))
    }

    implicitWidth: 40
    implicitHeight: 40

    BoundLoader {
        objectName: "shopHeadPicture"
        anchors.fill: parent
        sourceComponent: head.image.length > 0 ? picture : placeholder
    }
    Component {
        id: picture
        ImageWidgetNoEvent {
            url: head.image
            shape: ImageWidgetNoEvent.Circle
            errorWidget: placeholder
        }
    }
    Component {
        id: placeholder
        NotFoundWidget {}
    }
    MouseArea {
        objectName: "shopHeadArea"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: head.hasShop ? head.shop.title : ""
        enabled: head.hasShop
        onClicked: head.open(true)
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
