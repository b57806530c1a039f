import QtQuick
import Quorvel
import QtQuick.Controls

// The card of one shop: its first photo, its name in capitals over it, its
// logo in the corner, a "View" button and a chat button. A tap opens the
// shop's quick view.
Rectangle {
    id: card
    objectName: "shopTile"

    property shop shop

    implicitWidth: 180
    implicitHeight: 180
    radius: 5
    color: "white"
    border.color: Qt.rgba(0, 0, 0, 0.05)

    MouseArea {
        anchors.fill: parent
        onClicked: ListingClicks.shopClick(card.shop, true)
    }
    Item {
        id: upper
        width: parent.width
        height: parent.height - buttons.height
        ImageWidget {
            anchors.fill: parent
            url: card.shop.getPhotoUrl()
            zoomable: false
            onTapped: ListingClicks.shopClick(card.shop, true)
        }
        Rectangle {
            x: 4
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            width: Math.min(title.implicitWidth + 8, upper.width - 8)
            height: title.implicitHeight + 4
            radius: 6
            color: Qt.rgba(0, 0, 0, 0.54)
            Text {
                id: title
                objectName: "shopTitle"
                anchors.fill: parent
                anchors.leftMargin: 4
                verticalAlignment: Text.AlignVCenter
                text: TileRules.shopHead(card.shop)
                color: "white"
                font.pixelSize: 12
                elide: Text.ElideRight
            }
        }
        ImageWidget {
            x: 4
            y: 4
            width: 30
            height: 30
            url: card.shop.image
            zoomable: true
            errorWidget: Component {
                NotFoundWidget {}
            }
        }
    }
    Row {
        id: buttons
        anchors.bottom: parent.bottom
        width: parent.width
        height: 36
        Button {
            width: parent.width - chat.width
            height: 36
            flat: true
            text: qsTr("View")
            onClicked: ListingClicks.shopClick(card.shop, true)
        }
        ChatWidget {
            id: chat
            small: true
            itemId: TileRules.shopId(card.shop)
            itemType: "shop"
        }
    }
}
