pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls

// The home section "Shops": newly opened shops near the current point,
// loaded by the shop controller; always a grid, whatever `grid` says.
HomeSection {
    id: shops
    objectName: "newShopsWidget"

    // `grid` is kept as the landing page sets it; the section always shows
    // its grid.
    hasStrip: false
    title: qsTr("Shops")
    kind: "shop"
    viewType: "new_shops_widget"
    rows: ShopController.newShops
    onLoad: ShopController.loadNewShops(false)
    // The newest shops, paged on from the server as the grid scrolls; what
    // the dialog loads stays in the dialog.
    dialog: Component {
        CustomGridsWidget {
            objectName: "newShopsDialog"
            title: qsTr("New Shops")
            kind: "shop"
            items: shops.values
            searchPath: "/v1/shops"
            query: ({ "new": "1" })
            crossAxisCount: 2
            aspectRatio: 0.85
            matchOn: ["title", "description"]
            itemBuilder: Component {
                Column {
                    id: shopCell
                    property shop record
                    property int index
                    spacing: 4
                    Rectangle {
                        width: shopCell.width
                        height: Math.max(0, shopCell.height - shopTitle.height - 4)
                        radius: 20
                        color: "black"
                        ImageWidget {
                            anchors.fill: parent
                            url: shopCell.record.image
                            borderRadius: 20
                            zoomable: false
                            name: shopCell.record.title
                            onTapped: ListingClicks.shopClick(shopCell, shopCell.record, true)
                        }
                    }
                    Text {
                        textFormat: Text.PlainText
                        id: shopTitle
                        width: shopCell.width
                        horizontalAlignment: Text.AlignHCenter
                        text: shopCell.record.title
                        color: "white"
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                }
            }
            bottomBar: Component {
                Item {
                    implicitHeight: createShop.implicitHeight + 16
                    Button {
                        id: createShop
                        objectName: "createShopButton"
                        anchors.centerIn: parent
                        highlighted: true
                        text: qsTr("Create Shop")
                        onClicked: ShopController.startShopCreation()
                    }
                }
            }
        }
    }
}
