pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Collections
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The wish-list tools heading the home and wish-list pages. A signed-in user
// with wishes gets three quick entries: a new product, a product from a
// link, a new wish list. A user without wishes (once they have loaded) gets
// two cards explaining wish lists and wished products, each with its
// button. Signed out, every entry opens the onboarding.
Column {
    id: tools
    objectName: "toolsWidget"

    // The shop a new wish list is for (the wish-list page's); null: none.
    property var shop: null
    readonly property bool hasWishes: WishController.myWishes.count > 0
    readonly property bool showsPanel: Shell.signedIn && tools.hasWishes
    readonly property bool showsCards: !tools.hasWishes && !WishController.loadingMyWishes

    spacing: 0

    // The quick entries.
    Item {
        objectName: "toolsPanel"
        visible: tools.showsPanel
        width: tools.width
        height: visible ? ways.implicitHeight + 24 : 0
        WishWays {
            id: ways
            shop: tools.shop
            x: 12
            y: 12
            width: tools.width - 24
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
                        textFormat: Text.PlainText
                        text: card.modelData.title
                        font.pixelSize: 20
                        font.bold: true
                    }
                    Repeater {
                        model: card.modelData.lines
                        delegate: Label {
                            textFormat: Text.PlainText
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
                        text: Helpers.asLabel(card.modelData.button)
                        onClicked: card.index === 0 ? ways.newCollection() : ways.addProduct()
                    }
                }
            }
        }
    }
}
