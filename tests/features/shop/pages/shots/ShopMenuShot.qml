import QtQuick
import Quorvel.Shops
import QuorvelShopShots

// The business drawer with its side menu open over the shop's home, for
// tools/screens at the three widths.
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
            BusinessHomePage {
                anchors.fill: parent
                params: ({ "shopId": "2" })
            }
            ShopDrawer {
                id: drawer
            }
            // Once the page stands in the window.
            Timer {
                interval: 0
                running: true
                onTriggered: drawer.open()
            }
        }
    }
}
