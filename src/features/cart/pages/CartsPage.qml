pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Widgets

// "Shopping List": the basket as one block per shop, the chat about the
// delivery fee, and the bar with the total and "Place Order". A pull
// reloads the group named by the route, when it names one.
Page {
    id: page
    objectName: "cartsPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string groupId: String(page.routeParams["groupId"] || "")
    readonly property bool hasCarts: GroupController.carts.length > 0

    // After the first frame: the cities from their first page, which
    // checkout matches saved addresses against.
    Timer {
        running: true
        interval: 0
        onTriggered: LocationController.reloadCities()
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            // The way back to the page the basket was opened from: at a
            // phone's width the basket fills the window.
            BackButton {
                objectName: "cartsBack"
            }
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 8
                text: qsTr("Shopping List")
                font.pixelSize: 20
                font.weight: Font.Medium
            }
            BadgeWidget {
                objectName: "cartsCount"
                visible: GroupController.cartsQuantity > 0
                Layout.rightMargin: 8
                count: GroupController.cartsQuantity
                cap: GroupController.cartsQuantity + 1
                fontSize: 10
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "cartsScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.DragOverBounds
        onDragEnded: if (contentY < -80) GroupController.reloadCartGroup(page.groupId)

        Column {
            id: column
            width: scroller.width
            Repeater {
                model: GroupController.carts
                delegate: Column {
                    id: slot
                    required property var modelData
                    required property int index
                    width: column.width
                    CartShopWidget {
                        width: slot.width
                        cartIndex: slot.index
                        record: slot.modelData
                        expanded: true
                    }
                    Item {
                        width: 1
                        height: slot.index === GroupController.carts.length - 1 ? 70 : 10
                    }
                }
            }
            Button {
                objectName: "negotiateDeliveryFee"
                visible: page.hasCarts
                anchors.horizontalCenter: parent.horizontalCenter
                height: 50
                flat: true
                text: qsTr("Negotiate Delivery Fee")
                icon.source: DrawnImages.icon("chat", Themes.primary)
                onClicked: CartActions.chatAboutGroup()
            }
            Item {
                objectName: "emptyBasket"
                visible: !page.hasCarts
                width: column.width
                height: visible ? page.height - 60 : 0
                Column {
                    anchors.centerIn: parent
                    spacing: 16
                    Icon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "cart"
                        size: 50
                        color: "grey"
                    }
                    Label {
                        text: qsTr("Your Shopping list is empty")
                        color: Themes.ink(Qt.color("blue"), Material.theme === Material.Dark)
                        font.weight: Font.Medium
                        font.pixelSize: 16
                    }
                }
            }
            Item {
                width: 1
                height: page.hasCarts ? 70 : 0
            }
        }
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: GroupController.loading
        visible: running
    }

    footer: CartPreviewWidget {}
}
