import QtQuick
import Quorvel.Widgets
import QuorvelGallery

// Promotion countdowns on the gallery's clock.
GalleryPage {
    id: section
    title: "Countdowns"

    CountdownClock {
        id: clock
        fixed: Fixtures.now
    }

    GallerySample {
        label: "Starts in 1 day 2 h (strict, tile look)"
        CountdownWidget {
            promotion: Fixtures.record("promotion", "upcoming")
            clock: clock
            decoration: CountdownDecoration {
                color: "#FF4081"
                radius: 8
                textColor: "white"
                padding: 4
            }
        }
    }
    GallerySample {
        label: "Flash sale running (lenient, default look)"
        CountdownWidget {
            strict: false
            promotion: Fixtures.record("promotion", "running")
            clock: clock
        }
    }
    GallerySample {
        label: "Over"
        CountdownWidget {
            strict: false
            promotion: Fixtures.record("promotion", "over")
            clock: clock
        }
    }
}
