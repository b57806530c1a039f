pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The top of the timeline's first page: with no wish of the user's yet, two
// cards that explain wish lists and wished products; with wishes, three
// quick actions. Every action needs an account: signed out, it leads to the
// onboarding.
Column {
    id: home
    objectName: "timelineHomePage"

    readonly property bool hasWishes: WishController.myWishes.count > 0
    readonly property bool explains: !home.hasWishes && !WishController.loadingMyWishes

    function act(run: var) {
        if (!Shell.signedIn) {
            Shell.back()
            Shell.to("/onboarding?&hideLeading=1")
            return
        }
        run()
    }
    function newProduct() {
        home.act(() => Shell.to("/products/0"))
    }

    spacing: 12

    Column {
        id: quickActions
        objectName: "timelineQuickActions"
        visible: home.hasWishes
        width: parent.width
        padding: 12
        spacing: 20
        Repeater {
            model: [
                { "icon": "plus", "text": qsTr("Add a new product to your wishlist"), "name": "quickNewProduct" },
                { "icon": "share", "text": qsTr("Import a product from a link"), "name": "quickLink" },
                { "icon": "category", "text": qsTr("Create a wishlist ex: My 25th birthday"), "name": "quickWishList" }
            ]
            delegate: RowLayout {
                id: row
                required property var modelData
                required property int index
                width: quickActions.width - 24
                spacing: 16
                Icon {
                    name: row.modelData.icon
                    color: Themes.primary
                }
                Button {
                    objectName: row.modelData.name
                    Layout.fillWidth: true
                    flat: true
                    text: Helpers.asLabel(row.modelData.text)
                    onClicked: {
                        if (row.index === 0)
                            home.newProduct()
                        else if (row.index === 1)
                            home.act(() => ProductController.createProductFromLink())
                        else
                            home.act(() => Shell.to("/collection?"))
                    }
                    background: Rectangle {
                        radius: 20
                        color: "transparent"
                        border.color: "grey"
                    }
                }
            }
        }
    }

    Repeater {
        model: home.explains ? [
            { "title": qsTr("Wishes Collections"),
              "lines": [qsTr("Group your wishes by collections."),
                        qsTr("A collection can be as simple as Birthday wishlist, Wedding wishlist, Graduation wishlist etc."),
                        qsTr("Share your wish list with family and friends on all social media platforms.")],
              "button": qsTr("Start by creating a collection"), "icon": "category", "name": "startCollection" },
            { "title": qsTr("Wish Products"),
              "lines": [qsTr("Do you have a product you wish a family member or friend had given you?"),
                        qsTr("Add your product and share with your family and friends."),
                        qsTr("Do you have a link of your wish from an ecommerce website?"),
                        qsTr("Share the link from the e-commerce website with QuorVel.")],
              "button": qsTr("Add a product"), "icon": "plus", "name": "startProduct" }
        ] : []
        delegate: Pane {
            id: card
            required property var modelData
            required property int index
            width: home.width
            padding: 12
            Material.elevation: 10
            background: Rectangle {
                radius: 15
                color: card.Material.dialogColor
            }
            Column {
                id: cardLines
                width: parent.width
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    text: card.modelData.title
                    font.pixelSize: 20
                    font.weight: Font.Bold
                }
                Repeater {
                    model: card.modelData.lines
                    delegate: Label {
                        textFormat: Text.PlainText
                        required property string modelData
                        width: cardLines.width
                        wrapMode: Text.Wrap
                        text: modelData
                    }
                }
                Button {
                    objectName: card.modelData.name
                    highlighted: true
                    icon.source: DrawnImages.icon(card.modelData.icon, "white")
                    text: Helpers.asLabel(card.modelData.button)
                    onClicked: card.index === 0 ? home.act(() => Shell.to("/collections/0")) : home.newProduct()
                }
            }
        }
    }
}
