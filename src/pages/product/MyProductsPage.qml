import QtQuick
import QtQuick.Controls
import Quorvel

// The signed-in user's own products, as kept on this machine.
Page {
    id: page
    objectName: "myProductsPage"

    property var params: ({})

    header: ToolBar {
        Label { x: 16; anchors.verticalCenter: parent.verticalCenter; text: qsTr("My products"); font.bold: true; font.pixelSize: 20 }
    }

    ListView {
        objectName: "myProductsList"
        anchors.fill: parent
        clip: true
        model: ProductController.myProducts
        delegate: ProductTile {
            required property var record
            product: record
        }
    }
}
