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
        const sheet = quickView.createObject(host, { "parent": host }) as Popup
        sheet.open()
    }

    Component {
        id: quickView
        ProductQuickView {}
    }
}
