import QtQuick
import QtQuick.Controls
import Quorvel.Tiles
import Quorvel.Records
import Quorvel.Widgets

// "Share" for one shop: the share page opens on the shop's link once the
// shop controller has built it.
Button {
    id: button
    objectName: "shopShareButton"

    property shop shop

    flat: true
    text: qsTr("Share")
    onClicked: {
        shared.enabled = true
        ShopController.share(button.shop)
    }

    SharePopup {
        id: popup
    }
    Connections {
        id: shared
        target: ShopController
        enabled: false
        function onShareRequested(link: string, text: string) {
            shared.enabled = false
            popup.show(link, text)
        }
    }
}
