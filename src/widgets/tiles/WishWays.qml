pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The ways to wish for something: a new product, a product from a link, a
// new wish list, each a grey pill after its icon, within the width it is
// given. A guest who picks one is sent to the onboarding instead (and
// `leaving` tells what holds the ways).
Column {
    id: ways

    // Where "Create a wishlist" leads; empty: the new wish-list dialog.
    property string wishListRoute: ""
    // The shop a new wish list is for; null: none.
    property var shop: null

    signal leaving()

    function mayAct(): bool {
        if (Shell.signedIn)
            return true
        ways.leaving()
        Shell.to("/onboarding?&hideLeading=1")
        return false
    }
    // A product of the person's own; once saved, offered to one of their
    // collections.
    function addProduct() {
        if (ways.mayAct())
            Shell.to(newProduct.start([]))
    }
    function importLink() {
        if (ways.mayAct())
            ProductController.createProductFromLink()
    }
    function newCollection() {
        if (!ways.mayAct())
            return
        if (ways.wishListRoute !== "")
            Shell.to(ways.wishListRoute)
        else
            newDialog.start()
    }

    spacing: 20

    Repeater {
        model: [
            { name: "wishNewProduct", icon: "plus", text: qsTr("Add a new product to your wishlist") },
            { name: "wishFromLink", icon: "globe", text: qsTr("Import a product from a link") },
            { name: "wishNewCollection", icon: "category", text: qsTr("Create a wishlist ex: My 25th birthday") }
        ]
        delegate: Row {
            id: line
            required property var modelData
            required property int index
            // The pill's grey, one that reads in either look.
            readonly property color grey: Themes.look(line.Material.theme === Material.Dark).hint
            width: ways.width
            spacing: 16
            Icon {
                id: wayIcon
                anchors.verticalCenter: parent.verticalCenter
                name: line.modelData.icon
                color: line.grey
            }
            // The text's width on one line, read apart from the pill's label:
            // a wrapping label's own width asked again as the pill narrows
            // it, a loop.
            TextMetrics {
                id: oneLine
                text: pill.text.toUpperCase()
                font.pixelSize: pill.font.pixelSize
                font.weight: pill.font.weight
                font.family: pill.font.family
            }
            // On one line where it fits; else the pill takes the room left
            // beside its icon and the photo entry, its text on two lines
            // (a longer language's texts ran off a phone's edge).
            Button {
                id: pill
                objectName: line.modelData.name
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(oneLine.advanceWidth) + pill.leftPadding + pill.rightPadding,
                                line.width - wayIcon.width - fromPhoto.width
                                - line.spacing * (fromPhoto.width > 0 ? 2 : 1))
                flat: true
                text: Helpers.asLabel(line.modelData.text)
                leftPadding: 16
                rightPadding: 16
                topPadding: 5
                bottomPadding: 5
                Material.foreground: line.grey
                contentItem: Label {
                    textFormat: Text.PlainText
                    text: pill.text
                    // As the style writes a button's text.
                    font.pixelSize: pill.font.pixelSize
                    font.weight: pill.font.weight
                    font.capitalization: Font.AllUppercase
                    color: pill.Material.foreground
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
                background: Rectangle {
                    radius: 20
                    color: "transparent"
                    border.color: line.grey
                }
                onClicked: line.index === 0 ? ways.addProduct() : line.index === 1 ? ways.importLink() : ways.newCollection()
            }
            // A new product from pictures, beside the first way.
            BoundLoader {
                id: fromPhoto
                anchors.verticalCenter: parent.verticalCenter
                active: line.index === 0
                sourceComponent: NewProductFromImageWidget {
                    color: line.grey
                }
            }
        }
    }

    NewWishlistDialog {
        id: newDialog
        anchor: ways
        viewType: "new_collection_tools"
        shop: ways.shop
    }
    NewProductEntry {
        id: newProduct
        onSaved: record => collections.offer(record)
    }
    CollectionOffer {
        id: collections
    }
}
