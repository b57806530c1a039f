import QtQuick
import Quorvel.Products
import QuorvelGallery
import QuorvelDetailsScreens
import QuorvelProductShots

// The variants page of a product with three variants, as its shop's owner
// sees it, for tools/screens at the three widths.
Item {
    id: host

    Component.onCompleted: {
        Viewer.signInAsOwner(7, 12)
        ShotShop.open(12, "Kumasi weavers")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: ProductVariantsPage {
            product: Fixtures.record("product", "kente")
        }
    }
}
