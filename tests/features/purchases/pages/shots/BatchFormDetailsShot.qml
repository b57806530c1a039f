import QtQuick
import Quorvel.Supplies
import QuorvelProcurementShots

// The form of a supply of a market shop with its details in view, for
// tools/screens at the three widths: on a phone they open in a sheet over
// the lines, its linked purchase first; wider, the form shows them beside
// the lines and the sheet stays shut.
Item {
    id: shot

    // The object of that name among `item`'s own (items and popups), or null.
    function named(item: QtObject, name: string): QtObject {
        if (item.objectName === name)
            return item
        const own = item.data || []
        for (let i = 0; i < own.length; ++i) {
            const found = shot.named(own[i], name)
            if (found)
                return found
        }
        return null
    }

    Component.onCompleted: {
        ProcurementShots.open(3, "Akwa market")
        loader.active = true
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: false
        sourceComponent: BatchFormPage {
            params: ({ "shop_id": "3", "batchId": "B3-2024-5-11-1" })
        }
    }

    // Each frame drawn: the sheet open on a narrow form, shut on a wide one.
    Connections {
        target: shot.Window.window
        function onFrameSwapped() {
            const sheet = loader.item ? shot.named(loader.item, "batchDetailsSheet") : null
            if (!sheet)
                return
            const narrow = loader.item.width > 0 && loader.item.width <= 720
            if (narrow && !sheet.visible)
                sheet.open()
            else if (!narrow && sheet.visible)
                sheet.close()
        }
    }
}
