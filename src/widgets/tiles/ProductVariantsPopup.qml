import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Widgets

// The variants page of the product controller's current product over the
// whole window, as a small tile's "@count variants" opens it: each variant
// saved or deleted there changes that product and its listing in the hub.
// The page belongs to the product pages, which come after this module: it
// is held by its file. Made with createObject and opened at once; it goes
// away once closed.
Popup {
    id: view
    objectName: "productVariantsPopup"

    // The page once made; untyped, as its type lives in a later module.
    readonly property var variantsPage: slot.page

    parent: Overlay.overlay
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0
    padding: 0
    modal: true
    closePolicy: Popup.CloseOnEscape
    onClosed: destroy()
    onVariantsPageChanged: {
        if (!view.variantsPage)
            return
        view.variantsPage.changed.connect(saved => ProductController.keepVariant(saved))
        view.variantsPage.deleted.connect(removed => ProductController.dropVariant(removed))
        view.variantsPage.closeRequested.connect(() => view.close())
    }
    PageSlot {
        id: slot
        anchors.fill: parent
        url: "qrc:/Quorvel/Products/ProductVariantsPage.qml"
        title: qsTr("Variants")
        properties: ({ "product": ProductController.product })
    }
}
