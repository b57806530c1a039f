import QtQuick
import QtQuick.Layouts
import Quorvel.Records
import QtQuick.Controls
import Quorvel.Shops
import Quorvel.Tiles
import Quorvel.Widgets

// A shop's actions in one rounded bar: its picture (with `showImage`), the
// chat, the channels it has (each opening only its own kind of link, and
// counted for the shop), "Share", and "Details", which opens the shop's
// page "/shops/<id>".
Rectangle {
    id: bar
    objectName: "shopToolBar"

    property shop shop
    property bool showImage: false

    // "Details" opened the shop's page (a dialog holding the bar closes).
    signal detailsOpened()

    implicitHeight: Math.max(56, row.implicitHeight + 8)
    implicitWidth: row.implicitWidth + 24
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.2)

    ContactBlockModel {
        id: contacts
        objectName: "shopToolBarContacts"
        shop: bar.shop
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 4
        ImageWidget {
            objectName: "shopToolBarImage"
            visible: bar.showImage && bar.shop.image.length > 0
            Layout.preferredWidth: 40
            Layout.preferredHeight: 40
            url: bar.shop.image
            fit: Image.PreserveAspectCrop
            zoomable: true
        }
        ChatWidget {
            objectName: "shopToolBarChat"
            small: true
            itemId: TileRules.shopId(bar.shop)
            itemType: "shop"
        }
        ContactRow {
            objectName: "shopToolBarChannels"
            Layout.fillWidth: true
            availableWidth: bar.width - 140
            model: contacts
        }
        ShopShareButton {
            shop: bar.shop
        }
        Button {
            objectName: "shopToolBarDetails"
            text: qsTr("Details")
            highlighted: true
            onClicked: {
                bar.detailsOpened()
                Router.to("/shops/" + TileRules.shopId(bar.shop))
            }
        }
    }
}
