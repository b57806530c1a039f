import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Widgets
import Quorvel.Tiles

// The signed-in user's own products, as kept on this machine.
Page {
    id: page
    objectName: "myProductsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    // The shop whose products these are, when the shop's pages opened the list.
    readonly property int shopId: parseInt(String(page.routeParams["shopId"] || "0")) || 0

    header: ToolBar {
        Label { x: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("My products"); font.bold: true; font.pixelSize: 20 }
        ToolButton {
            objectName: "myProductsImport"
            visible: page.shopId > 0
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: "⇪"
            font.pixelSize: 20
            ToolTip.visible: hovered
            ToolTip.text: qsTr("Import")
            onClicked: Router.to("/businesses/" + page.shopId + "/import_products")
        }
    }

    ProductGrid {
        objectName: "myProductsList"
        anchors.fill: parent
        clip: true
        products: ProductController.myProducts
    }
}
