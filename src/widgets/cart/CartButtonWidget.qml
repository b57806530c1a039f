pragma ComponentBehavior: Bound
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
        // Made only while the basket holds something: an empty basket's
        // hidden count would still lay out its text, in a font nothing else
        // on a bar uses, before the first frame.
        BoundLoader {
            active: button.count > 0
            visible: active
            anchors.right: parent.right
            anchors.top: parent.top
            sourceComponent: BadgeWidget {
                objectName: "cartCount"
                count: button.count
                cap: 10
                fontSize: 9
            }
        }
    }
    onClicked: Shell.to("/cart")
}
