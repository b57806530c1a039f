import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Products
import QuorvelGallery
import QuorvelDetailsScreens

// The details page of the fixture product at the window's size: in page mode
// it scrolls like the product page; in sheet mode it fills a bottom sheet at
// 0.9 of the window over a dimmed page. `owner` signs its owner in first.
Rectangle {
    id: host

    property bool owner: false
    property bool inSheet: false

    color: host.inSheet ? "#80000000" : "white"

    Component.onCompleted: {
        if (host.owner)
            Viewer.signInAsOwner(7, 12)
        else
            Viewer.signOut()
        ProductController.product = Fixtures.record("product", "kente")
        loader.active = true
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: host.inSheet ? parent.height * 0.9 : parent.height
        radius: host.inSheet ? 16 : 0
        clip: true
        Loader {
            id: loader
            anchors.fill: parent
            active: false
            sourceComponent: ScrollView {
                contentWidth: availableWidth
                ProductDetailsPage {
                    width: parent.width
                    inSheet: host.inSheet
                }
            }
        }
    }
}
