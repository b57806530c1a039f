import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Tiles

// The notice of a shop without products, on every dashboard: its button
// and the entries start a new product of the current shop; a saved one
// joins the shop's products (the product controller keeps the current
// shop's).
Pane {
    id: notice
    objectName: "noProductNotice"
    function newProduct() {
        dashboardNewProduct.open()
    }

    background: Rectangle {
        radius: 8
        color: "#e3f2fd"
    }
    ColumnLayout {
        anchors.fill: parent
        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: "#1565c0"
            text: qsTr("You have not added any product yet. Please add a product to your shop below by tapping on 'Add new product'.")
        }
        Button {
            objectName: "dashboardAddProduct"
            Layout.alignment: Qt.AlignHCenter
            highlighted: true
            text: qsTr("Add a new product")
            onClicked: notice.newProduct()
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: 8
            NewProductFromImageWidget {
                objectName: "dashboardNewProductFromImage"
                anchors.verticalCenter: parent.verticalCenter
                shop: ShopController.currentShop
                color: "#1565c0"
            }
            NewProductWidget {
                id: dashboardNewProduct
                objectName: "dashboardNewProduct"
                shop: ShopController.currentShop
                color: "#1565c0"
            }
        }
    }
}
