import QtQuick
import Quorvel.Widgets
import QuorvelGallery

// Contact blocks.
GalleryPage {
    title: "Contact blocks"

    GallerySample {
        label: "ContactUsWidget, every channel"
        ContactUsWidget {
            width: 340
            shop: Fixtures.record("shop", "full")
            message: "About the red bag"
        }
    }
    GallerySample {
        label: "ContactUsWidget, WhatsApp only"
        ContactUsWidget {
            width: 340
            shop: Fixtures.record("shop", "whatsappOnly")
        }
    }
    GallerySample {
        label: "ContactCard"
        ContactCard {
            width: 200
            user: Fixtures.record("user", "amina")
        }
    }
}
