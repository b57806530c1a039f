import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets
import QuorvelGallery

// The collection card in its five looks.
GalleryPage {
    title: "Collection cards"

    CountdownClock {
        id: clock
        fixed: Fixtures.now
    }

    GallerySample {
        label: "Full card, 10 % off, with a countdown"
        CollectionWidget {
            width: 340
            collection: Fixtures.record("collection", "bundle")
            clock: clock
        }
    }
    GallerySample {
        label: "Small card (grids)"
        CollectionWidget {
            width: 180
            small: true
            imageHeight: 160
            collection: Fixtures.record("collection", "bundle")
            clock: clock
        }
    }
    GallerySample {
        label: "In a bottom sheet"
        CollectionWidget {
            width: 340
            bottomSheet: true
            collection: Fixtures.record("collection", "bundle")
            clock: clock
        }
    }
    GallerySample {
        label: "Through a wish (a wish list: no buy row)"
        CollectionWidget {
            width: 340
            imageHeight: 260
            collection: Fixtures.record("collection", "wishList")
            wish: Fixtures.record("wish", "birthday")
            hasWish: true
        }
    }
    GallerySample {
        label: "Under a header"
        CollectionWidget {
            width: 340
            imageHeight: 260
            collection: Fixtures.record("collection", "bundle")
            clock: clock
            shop: Fixtures.record("shop", "full")
            hasShop: true
            header: Component {
                ShopHead {
                    shop: Fixtures.record("shop", "full")
                }
            }
        }
    }
    GallerySample {
        label: "CollectionsList: a banner before rows 0 and 5, 73 under the last"
        Rectangle {
            width: 340
            height: 560
            color: "#EEEEEE"
            CollectionsList {
                anchors.fill: parent
                clip: true
                page: "collectionlistpage"
                collections: Fixtures.collections("top")
            }
        }
    }
}
