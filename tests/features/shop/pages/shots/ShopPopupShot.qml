import QtQuick
import Quorvel.Shops
import Quorvel.Tiles
import QuorvelShopShots

// A shop's quick view over the shops page, for tools/screens at the three
// widths (no server here: its offers stay loading).
Item {
    Component.onCompleted: {
        ShopShots.open()
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            ShopsPage {
                anchors.fill: parent
            }
            ShopPopup {
                id: popup
                shop: ShopController.currentShop
            }
            // Once the page stands in the window.
            Timer {
                interval: 0
                running: true
                onTriggered: popup.open()
            }
        }
    }
}
