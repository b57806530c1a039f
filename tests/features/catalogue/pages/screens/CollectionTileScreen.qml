import QtQuick
import Quorvel.Products
import QuorvelGallery

// The first page of a shop's bundle: its photos, price, countdown and actions.
CollectionTile {
    collection: Fixtures.record("collection", "bundle")
}
