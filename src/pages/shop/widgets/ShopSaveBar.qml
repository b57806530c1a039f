import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Tiles

// The bar at the foot of a shop's pages for those who may edit the shop:
// what its sections changed reaches the server only from here. A shop saved
// for the first time then opens its business page.
Pane {
    id: bar
    objectName: "shopSaveBar"

    Material.elevation: 6
    RowLayout {
        anchors.fill: parent
        Item {
            Layout.fillWidth: true
        }
        Button {
            objectName: "saveShopButton"
            text: qsTr("Save")
            highlighted: true
            onClicked: ShopController.saveCurrentShop()
        }
    }
}
