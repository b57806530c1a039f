import QtQuick
import Quorvel.Shops
import QuorvelShopShots

// The desktop print station of a market shop (no messaging here: its message), for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ShopShots.open()
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: PrintPage {
            params: ({ "shopId": "2" })
        }
    }
}
