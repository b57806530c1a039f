import QtQuick
import Quorvel.Shops
import QuorvelShopShots

// A market shop's business home (its dashboard at the window's width), for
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
        sourceComponent: BusinessHomePage {
            params: ({ "shopId": "2" })
        }
    }
}
