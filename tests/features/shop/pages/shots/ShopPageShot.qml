import QtQuick
import Quorvel.Shops
import QuorvelShopShots

// A market shop's details page ("/shop/details/2"), for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ShopShots.open()
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: ShopPage {
            params: ({ "shopId": "2" })
        }
    }
}
