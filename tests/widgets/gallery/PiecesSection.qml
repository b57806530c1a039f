import QtQuick
import Quorvel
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
}
