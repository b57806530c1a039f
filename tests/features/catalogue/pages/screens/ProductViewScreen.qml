import QtQuick
import Quorvel.Products
import QuorvelGallery

// The full-screen product view of a shop's product on a 15 % reduction,
// with a flash sale, a countdown and cash on delivery.
ProductView {
    product: Fixtures.record("product", "tile")
}
