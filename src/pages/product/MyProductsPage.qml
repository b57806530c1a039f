import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Tiles

// The signed-in user's own products, as kept on this machine.
Page {
    id: page
    objectName: "myProductsPage"

    property var params: ({})

    header: ToolBar {
        Label { x: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("My products"); font.bold: true; font.pixelSize: 20 }
    }

    ProductGrid {
        objectName: "myProductsList"
        anchors.fill: parent
        clip: true
        products: ProductController.myProducts
    }
}
