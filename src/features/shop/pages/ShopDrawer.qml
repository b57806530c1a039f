import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Tiles

// The business drawer: the current shop's name and @username over the
// business side menu.
Drawer {
    id: drawer
    objectName: "shopDrawer"

    readonly property shop current: ShopController.currentShop

    // Another shop's account was chosen in the drawer, which closes: the
    // page under it shows that shop from then on.
    signal shopChanged()

    function shopSwitched() {
        drawer.close()
        drawer.shopChanged()
    }

    width: Math.min(320, (drawer.parent ? drawer.parent.width : 320) * 0.85)
    height: drawer.parent ? drawer.parent.height : 600

    onAboutToShow: {
        if (content.status === Loader.Null)
            content.setSource("qrc:/Quorvel/Shops/ShopDrawerContent.qml", { drawer: drawer })
    }

    // Made the first time the drawer starts to open, by the button or by a
    // swipe from the edge, and kept from then on; from its own file, so that
    // the menu, the username dialog and what they use are not even read
    // before the first frame.
    Loader {
        id: content
        anchors.fill: parent
    }
}
