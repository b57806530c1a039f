import QtQuick
import QtQuick.Controls
import Quorvel.Screens
import Quorvel.Tiles
import Quorvel.Widgets

// The new products (from pictures or an empty form) and new collection of
// the current shop, on the wide shop home's bar and at the end of the wide
// save bar. A saved product joins the shop's products (the product
// controller keeps the current shop's). Its own file, which the home reads
// only when a wide window shows it to one who may create products: the
// entries cost the home's first frame otherwise.
Row {
    id: actions

    property color color: "#212121"
    property int shopId: 0
    // The first word of the controls' object names ("home", "saveBar").
    property string names: "home"

    spacing: 4

    HomeActions {
        id: routes
    }

    NewProductFromImageWidget {
        objectName: actions.names + "NewProductFromImage"
        anchors.verticalCenter: parent.verticalCenter
        shop: ShopController.currentShop
        color: actions.color
    }
    NewProductWidget {
        objectName: actions.names + "NewProduct"
        shop: ShopController.currentShop
        color: actions.color
    }
    ToolButton {
        objectName: actions.names + "NewCollection"
        Accessible.name: qsTr("New collection")
        ToolTip.visible: hovered
        ToolTip.text: qsTr("New collection")
        icon.source: DrawnImages.icon("newFolder", actions.color)
        onClicked: Router.to(routes.routeFor("New Collection", actions.shopId, 0))
    }
}
