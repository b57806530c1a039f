import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The new-product entry: an empty product form, of `shop` when given. A
// guest is sent to the onboarding. `saved` follows the form's save of that
// product.
ToolButton {
    id: entry
    objectName: "newProductButton"
    Accessible.name: qsTr("New product")

    property var shop: null
    property color color: Material.foreground

    signal saved(product record)

    contentItem: Icon {
        name: "plus"
        color: entry.color
    }
    onClicked: entry.open()

    // Also what a labelled button beside the entry does.
    function open() {
        if (!Shell.signedIn) {
            Shell.to("/onboarding")
            return
        }
        Shell.to(starter.start([]))
    }

    NewProductEntry {
        id: starter
        shop: entry.shop
        onSaved: record => entry.saved(record)
    }
}
