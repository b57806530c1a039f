import QtQuick
import QtQuick.Controls
import Quorvel.Screens
import Quorvel.Tiles
import Quorvel.Widgets

// The shop home bar's new products (from pictures or an empty form) and new
// collection of the current shop. A saved product joins the shop's products
// (the product controller keeps the current shop's). Its own file, read only
// when a wide window shows it to one who may create products: the entries
// cost the home's first frame otherwise.
Row {
    id: actions

    property color color: "#212121"
    property int shopId: 0

    spacing: 4

    HomeActions {
        id: routes
    }

    NewProductFromImageWidget {
        objectName: "homeNewProductFromImage"
        anchors.verticalCenter: parent.verticalCenter
        shop: ShopController.currentShop
        color: actions.color
    }
    NewProductWidget {
        objectName: "homeNewProduct"
        shop: ShopController.currentShop
        color: actions.color
    }
    ToolButton {
        objectName: "homeNewCollection"
        ToolTip.visible: hovered
        ToolTip.text: qsTr("New collection")
        icon.source: DrawnImages.icon("category", actions.color)
        onClicked: Router.to(routes.routeFor("New Collection", actions.shopId, 0))
    }
}
