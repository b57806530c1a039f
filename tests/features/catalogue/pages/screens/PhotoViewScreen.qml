import QtQuick
import Quorvel.Products
import QuorvelGallery

// The photo viewer opened on the second of two pictures.
PhotoViewPage {
    url: Fixtures.picture("bag")
    urls: [Fixtures.picture("shoes"), Fixtures.picture("bag")]
}
