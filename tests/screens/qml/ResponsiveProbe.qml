import QtQuick
import Quorvel.Widgets

// Three layouts side by side: all variants, phone only, desktop only.
Item {
    property real probeWidth: 390
    ResponsiveLayout {
        objectName: "all"
        windowWidth: parent.probeWidth
        phoneWidget: Component { Item { objectName: "phoneVariant" } }
        tabletWidget: Component { Item { objectName: "tabletVariant" } }
        desktopWidget: Component { Item { objectName: "desktopVariant" } }
    }
    ResponsiveLayout {
        objectName: "phoneOnly"
        windowWidth: parent.probeWidth
        phoneWidget: Component { Item {} }
    }
    ResponsiveLayout {
        objectName: "desktopOnly"
        windowWidth: parent.probeWidth
        desktopWidget: Component { Item {} }
    }
}
