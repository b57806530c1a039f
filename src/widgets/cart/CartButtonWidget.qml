import QtQuick
import QtQuick.Controls
import Quorvel.Controllers
import Quorvel.Widgets

// The cart icon of app bars: the basket's item count ("9+" from 10) over it;
// a press opens the basket.
ToolButton {
    id: button
    objectName: "cartButtonWidget"
    Accessible.name: qsTr("Cart")
    property color color: "black"
    readonly property int count: GroupController.cartsQuantity

    contentItem: Item {
        implicitWidth: 28
        implicitHeight: 28
        Icon {
            anchors.centerIn: parent
            name: "cart"
            color: button.color
        }
        BadgeWidget {
            objectName: "cartCount"
            visible: button.count > 0
            anchors.right: parent.right
            anchors.top: parent.top
            count: button.count
            cap: 10
            fontSize: 9
        }
    }
    onClicked: Shell.to("/cart")
}
