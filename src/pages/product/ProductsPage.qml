import QtQuick
import QtQuick.Controls
import Quorvel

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

    header: ToolBar {
        Label { x: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("Products"); font.bold: true; font.pixelSize: 20 }
    }

    ListView {
        id: list
        objectName: "productsList"
        anchors.fill: parent
        clip: true
        model: ProductController.products
        delegate: ProductTile {
            required property var record
            product: record
        }
        onAtYEndChanged: if (atYEnd && count > 0) ProductController.searchNext(page.section, page.shopId)
        footer: BusyIndicator {
            running: ProductController.loading
            visible: running
            width: ListView.view ? ListView.view.width : 0
        }
    }
}
