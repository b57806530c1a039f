import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets
import QuorvelGallery

// Product tiles, small and full, and shop tiles.
GalleryPage {
    title: "Tiles"

    CountdownClock {
        id: clock
        fixed: Fixtures.now
    }

    GallerySample {
        label: "Small product tile: 1,050 shows 1,100"
        ProductTileWidget {
            width: 180
            small: true
            product: Fixtures.record("product", "bag")
        }
    }
    GallerySample {
        label: "Small product tile, 10 % off"
        ProductTileWidget {
            width: 180
            small: true
            product: Fixtures.record("product", "reduced")
        }
    }
    GallerySample {
        label: "Small product tile, flash promotion ending in 2 h"
        ProductTileWidget {
            width: 180
            small: true
            clock: clock
            product: Fixtures.record("product", "promoted")
        }
    }
    GallerySample {
        label: "Full product tile"
        ProductTileWidget {
            width: 340
            imageHeight: 260
            showDescription: true
            product: Fixtures.record("product", "bag")
        }
    }
    GallerySample {
        label: "Small product tile, rated 4.5"
        ProductTileWidget {
            width: 180
            small: true
            product: Fixtures.record("product", "rated")
        }
    }
    GallerySample {
        label: "Full product tile, rated 4.5"
        ProductTileWidget {
            width: 340
            imageHeight: 200
            product: Fixtures.record("product", "rated")
        }
    }
    GallerySample {
        label: "Full product tile, no shop, price 0, missing picture"
        ProductTileWidget {
            width: 340
            imageHeight: 200
            product: Fixtures.record("product", "noShop")
        }
    }
    GallerySample {
        label: "Shop tile, three photos, title with blanks"
        ShopTileWidget {
            width: 180
            height: 180
            shop: Fixtures.record("shop", "photos")
        }
    }
    GallerySample {
        label: "Shop tile, one photo, no logo, long title"
        ShopTileWidget {
            width: 180
            height: 180
            shop: Fixtures.record("shop", "noLogo")
        }
    }
    GallerySample {
        label: "Shop tile, no photos"
        ShopTileWidget {
            width: 180
            height: 180
            shop: Fixtures.record("shop", "full")
        }
    }
}
