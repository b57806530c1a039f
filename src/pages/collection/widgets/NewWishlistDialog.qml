import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Collections

// The name of a new wish list: the text typed, else the one typed before
// ("New Wishlist" at first). "Save" saves it and opens its products.
Dialog {
    id: dialog
    objectName: "newWishlistDialog"

    required property SuggestedCollections lists
    // Where the saved wish list's products open.
    required property Item anchor

    // A fresh wish list to name.
    function start() {
        dialog.lists.newCollection()
        nameField.text = ""
        dialog.open()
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
        onTextEdited: dialog.lists.name = text
    }
    footer: RowLayout {
        Item { Layout.fillWidth: true }
        Button {
            objectName: "saveWishlistButton"
            text: qsTr("Save")
            flat: true
            onClicked: {
                dialog.close()
                dialog.lists.save(dialog.anchor)
            }
        }
    }
}
