import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets
import QuorvelGallery

// Page heads, avatars, counts and the small pieces.
GalleryPage {
    title: "Heads and small pieces"

    GallerySample {
        label: "PageTitle, open / closed"
        Column {
            width: 300
            Rectangle {
                width: 300
                height: 70
                color: "#1976D2"
                PageTitle {
                    anchors.fill: parent
                    title: "Discover your friends and family wishlists"
                }
            }
            Rectangle {
                width: 300
                height: 56
                color: "#1976D2"
                PageTitle {
                    anchors.fill: parent
                    title: "Discover your friends and family wishlists"
                    t: 1
                }
            }
        }
    }
    GallerySample {
        label: "ShopHead, UserHead, ViewsWidget"
        Row {
            spacing: 12
            ShopHead { shop: Fixtures.record("shop", "full") }
            UserHead { user: Fixtures.record("user", "amina") }
            Rectangle {
                width: 40
                height: 60
                color: "#607D8B"
                ViewsWidget {
                    anchors.centerIn: parent
                    count: 1500
                }
            }
        }
    }
    GallerySample {
        label: "BadgeWidget 7 / 120 (cap 100)"
        Row {
            spacing: 8
            BadgeWidget { count: 7 }
            BadgeWidget { count: 120 }
        }
    }
    GallerySample {
        label: "BubbleWidget"
        BubbleWidget {
            width: 220
            title: "Wish granted"
            text: "Amina is getting you this bag."
        }
    }
    GallerySample {
        label: "BlinkingIcon"
        BlinkingIcon {
            icon: "flash"
            color: "#E91E63"
            size: 32
        }
    }
    GallerySample {
        label: "VersionWidget"
        VersionWidget { width: 300 }
    }
    GallerySample {
        label: "PageHead, open / closed (limit 15)"
        Column {
            width: 300
            Rectangle {
                width: 300
                height: 70
                color: "#1976D2"
                PageHead {
                    anchors.fill: parent
                    title: "Wishlists"
                }
            }
            Rectangle {
                width: 300
                height: 56
                color: "#1976D2"
                PageHead {
                    anchors.fill: parent
                    title: "Discover your friends and family wishlists"
                    t: 1
                }
            }
        }
    }
    GallerySample {
        label: "DescriptionWidget, short / long (read more)"
        Column {
            width: 340
            spacing: 8
            DescriptionWidget {
                width: 340
                text: "Tressé à la main à Foumban. #raphia @ndolo"
            }
            DescriptionWidget {
                width: 340
                text: "Un sac en raphia tressé à la main par les artisans de Foumban, doublé de pagne wax et fermé par un bouton de corne. #raphia #artisanat @ndolo https://quorvel.com/s/ndolo"
            }
        }
    }
    GallerySample {
        label: "CategoryWidget"
        CategoryWidget { category: Fixtures.record("category", "bags") }
    }
    GallerySample {
        label: "ContainerWidget (gap 73 under it)"
        Rectangle {
            width: 120
            height: gap.implicitHeight
            color: "#E0E0E0"
            ContainerWidget {
                id: gap
                bottomPadding: 73
                Rectangle { width: 120; height: 30; color: "#1976D2" }
            }
        }
    }
    GallerySample {
        label: "CategoryTilesWidget: a leaf ticked, a branch folded"
        Column {
            width: 300
            CategoryTilesWidget {
                width: 300
                category: Fixtures.record("category", "bags")
                selectedCategories: [Fixtures.record("category", "bags")]
            }
            CategoryTilesWidget {
                width: 300
                category: Fixtures.record("category", "clothes")
            }
        }
    }
}
