import QtQuick
import Quorvel.Shops
import QuorvelShopShots

// The shops known to the program, for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ShopShots.open()
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: ShopsPage {
            params: ({ "shopId": "2" })
        }
    }
}
