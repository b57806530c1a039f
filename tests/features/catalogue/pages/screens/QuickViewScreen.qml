import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Products
import QuorvelGallery
import QuorvelDetailsScreens

// The fixture product's quick view, as its owner opens it from a card: the
// details page in sheet form with the save button, over a page.
Rectangle {
    id: host
    color: "white"

    Component.onCompleted: {
        Viewer.signInAsOwner(7, 12)
        ProductController.product = Fixtures.record("product", "kente")
    }

    // Opened once the screen is in its window: a popup needs one.
    Timer {
        interval: 100
        running: host.Window.window !== null
        onTriggered: (quickView.createObject(host, { "parent": host }) as Popup).open()
    }

    Component {
        id: quickView
        ProductQuickView {}
    }
}
