import QtQuick
import Quorvel.Shops
import QuorvelShopShots

// The tabbed business page of a market shop ("/shops/2"), for tools/screens at the three widths.
Item {
    Component.onCompleted: {
        ShopShots.open()
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: BusinessFormPage {
            params: ({ "shopId": "2" })
        }
    }
}
