import QtQuick
import Quorvel.Controllers
import Quorvel.Products
import QuorvelGallery
import QuorvelDetailsScreens

// The fixture product's page as its owner sees it: the header with "New"
// and "Delete", the details and the action bar.
Item {
    id: host

    Component.onCompleted: {
        Viewer.signInAsOwner(7, 12)
        ProductController.product = Fixtures.record("product", "kente")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: ProductPage {
            params: ({ "productId": "21" })
        }
    }
}
