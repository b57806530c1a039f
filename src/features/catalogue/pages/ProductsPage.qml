pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Tiles
import Quorvel.Widgets

// The server's product list, a page at a time as the list is scrolled to
// its end; pulling it down starts again from the first page.
Page {
    id: page
    objectName: "productsPage"

    property var params: ({})
    // Every page of the list, the first and the next ones, asks for the
    // route's section of the route's shop.
    readonly property string section: String(page.params["section"] || "")
    readonly property string shopId: String(page.params["shopId"] || "")

    Component.onCompleted: ProductController.restartSearch(page.section, page.shopId)

    function titleOf(section: string): string {
        if (section === "promotion")
            return qsTr("Promotions")
        if (section === "top")
            return qsTr("Top Products")
        if (section === "popular")
            return qsTr("Popular Products")
        return qsTr("Products")
    }

    header: ToolBar {
        Label {
            textFormat: Text.PlainText
            objectName: "productsTitle"
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            text: page.titleOf(page.section)
            font.bold: true
            font.pixelSize: 20
        }
        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            // A new product of no shop, kept among the person's own once saved.
            NewProductWidget {
                objectName: "productsNewProduct"
                color: "white"
                onSaved: record => ProductController.addProductToMy(record)
            }
            ToolButton {
                objectName: "productsSearch"
                Accessible.name: qsTr("Search")
                contentItem: Icon {
                    name: "search"
                    color: "white"
                }
                onClicked: Shell.to("/search/products")
            }
        }
    }

    ProductGrid {
        id: grid
        objectName: "productsList"
        anchors.fill: parent
        anchors.bottomMargin: footer.visible ? footer.height : 0
        clip: true
        products: ProductController.products
        // Asked when a scroll ends at the bottom, not whenever the end comes
        // into view: a list that shrinks or is laid out again asks nothing.
        onMovementEnded: if (atYEnd && contentHeight > height) ProductController.searchNext(page.section, page.shopId)
    }
    Item {
        id: footer
        anchors.bottom: parent.bottom
        width: parent.width
        height: 50
        visible: ProductController.loading
        BusyIndicator {
            anchors.centerIn: parent
            running: footer.visible
        }
    }
}
