import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Widgets

// The wish-list tools heading the home and wish-list pages. A signed-in user
// with wishes gets three quick entries: a new product, a product from a
// link, a new wish list. A user without wishes (once they have loaded) gets
// two cards explaining wish lists and wished products, each with its
// button. Signed out, every entry opens the onboarding.
Column {
    id: tools
    objectName: "toolsWidget"

    readonly property bool hasWishes: WishController.myWishes.count > 0
    readonly property bool showsPanel: Shell.signedIn && tools.hasWishes
    readonly property bool showsCards: !tools.hasWishes && !WishController.loadingMyWishes

    function mayAct(): bool {
        if (Shell.signedIn)
            return true
        Shell.to("/onboarding?&hideLeading=1")
        return false
    }
    function addProduct() {
        if (tools.mayAct())
            Shell.to("/products/0")
    }
    function importLink() {
        if (tools.mayAct())
            ProductController.createProductFromLink()
    }
    function newCollection() {
        if (tools.mayAct())
            newDialog.start()
    }

    spacing: 0

    // The quick entries.
    Pane {
        objectName: "toolsPanel"
        visible: tools.showsPanel
        width: tools.width
        padding: 12
        contentItem: Column {
            spacing: 20
            Repeater {
                model: [
                    { name: "toolsNewProduct", icon: "plus", text: qsTr("Add a new product to your wishlist") },
                    { name: "toolsLink", icon: "globe", text: qsTr("Import a product from a link") },
                    { name: "toolsNewCollection", icon: "category", text: qsTr("Create a wishlist ex: My 25th birthday") }
                ]
                delegate: Row {
                    id: line
                    required property var modelData
                    required property int index
                    spacing: 16
                    Icon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: line.modelData.icon
                        color: "grey"
                    }
                    Button {
                        objectName: line.modelData.name
                        flat: true
                        text: line.modelData.text
                        leftPadding: 16
                        rightPadding: 16
                        topPadding: 5
                        bottomPadding: 5
                        Material.foreground: "grey"
                        background: Rectangle {
                            radius: 20
                            color: "transparent"
                            border.color: "grey"
                        }
                        onClicked: line.index === 0 ? tools.addProduct() : line.index === 1 ? tools.importLink() : tools.newCollection()
                    }
                }
            }
        }
    }

    // The two explanatory cards, the wish lists' above the products'.
    Repeater {
        model: tools.showsCards ? [
            { name: "toolsCollectionsCard", title: qsTr("Wishes Collections"), button: qsTr("Start by creating a collection"),
              lines: [qsTr("Group your wishes by collections."),
                      qsTr("A collection can be as simple as Birthday wishlist, Wedding wishlist, Graduation wishlist etc."),
                      qsTr("Share your wish list with family and friends on all social media platforms.")] },
            { name: "toolsProductsCard", title: qsTr("Wish Products"), button: qsTr("Add a product"),
              lines: [qsTr("Do you have a product you wish a family member or friend had given you?"),
                      qsTr("Add your product and share with your family and friends."),
                      qsTr("Do you have a link of your wish from an ecommerce website?"),
                      qsTr("Share the link from the e-commerce website with QuorVel.")] }
        ] : []
        delegate: Item {
            id: card
            required property var modelData
            required property int index
            width: tools.width
            height: box.implicitHeight + 24 + (card.index === 1 ? 63 : 0)
            Pane {
                id: box
                objectName: card.modelData.name
                x: 12
                y: 12
                width: parent.width - 24
                padding: 12
                Material.elevation: 10
                background: Rectangle {
                    radius: 15
                    color: box.Material.backgroundColor
                }
                contentItem: Column {
                    spacing: 8
                    Label {
                        text: card.modelData.title
                        font.pixelSize: 20
                        font.bold: true
                    }
                    Repeater {
                        model: card.modelData.lines
                        delegate: Label {
                            required property string modelData
                            width: box.availableWidth
                            text: modelData
                            font.pixelSize: 14
                            wrapMode: Text.Wrap
                        }
                    }
                    Button {
                        objectName: card.modelData.name + "Button"
                        highlighted: true
                        text: card.modelData.button
                        onClicked: card.index === 0 ? tools.newCollection() : tools.addProduct()
                    }
                }
            }
        }
    }

    SuggestedCollections {
        id: wishLists
    }
    NewWishlistDialog {
        id: newDialog
        lists: wishLists
        anchor: tools
    }
}
