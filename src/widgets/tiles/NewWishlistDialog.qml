import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Tiles

// The name of a new wish list: the text typed, else the one typed before
// ("New Wishlist" at first). "Save" saves it and opens its products.
Dialog {
    id: dialog
    objectName: "newWishlistDialog"

    // Where the saved wish list's products open.
    required property Item anchor
    // The view recorded as it opens, and the shop the list is for (null: none).
    property string viewType: "new_collection_big_button"
    property var shop: null

    // The list was saved.
    signal saved()

    // A fresh wish list to name.
    function start() {
        wishlist.start()
        nameField.text = ""
        dialog.open()
    }

    NewWishlist {
        id: wishlist
        viewType: dialog.viewType
        shop: dialog.shop
        onSaved: dialog.saved()
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: Math.min(400, parent ? parent.width - 32 : 400)
    modal: true
    title: qsTr("New Wishlist")
    TextField {
        id: nameField
        objectName: "wishlistNameField"
        width: parent.width
        placeholderText: qsTr("Wishlist name")
        onTextEdited: wishlist.name = text
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "saveWishlistButton"
            text: qsTr("Save")
            flat: true
            onClicked: {
                dialog.close()
                wishlist.save(dialog.anchor)
            }
        }
    }
}
