import QtQuick
import Quorvel.Widgets

// The place of a banner in a list: the call to open a shop as a list row,
// or as a large card, under the list's slot name. It takes no room for a
// signed-in person who already owns a shop.
Item {
    id: slotItem
    objectName: "bannerSlot"

    property int index: 0
    property string slot: "search"
    property bool large: false

    implicitWidth: banner.implicitWidth
    implicitHeight: banner.implicitHeight

    BannerWidget {
        id: banner
        objectName: "bannerSlotBanner"
        width: slotItem.width
        page: slotItem.slot
        stacked: slotItem.large
    }
}
