import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Carts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// The checkout page of one order group: the loading screen until the group
// comes, the error screen when it cannot be had; then, for a locked group,
// its orders; the delivery and payment blocks; the bar with the totals and
// "Validate Order".
Page {
    id: page
    objectName: "groupPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
    readonly property string groupId: String(page.routeParams["groupId"] || "")

    Component.onCompleted: GroupController.openCheckout(page.groupId)

    BoundLoader {
        anchors.fill: parent
        sourceComponent: GroupController.checkoutState === GroupController.CheckoutReady ? shown
            : GroupController.checkoutState === GroupController.CheckoutMissing ? failed : waiting
    }

    Component {
        id: waiting
        LoadingScreen {}
    }

    Component {
        id: failed
        ErrorScreen {
            title: qsTr("Order not found")
            message: qsTr("The order you are trying see could not load. Please try again.")
        }
    }

    Component {
        id: shown
        Page {
            id: body
            objectName: "checkoutBody"
            readonly property bool open: GroupController.checkoutOpen

            header: ToolBar {
                RowLayout {
                    anchors.fill: parent
                    ToolButton {
                        objectName: "checkoutBack"
                        Accessible.name: qsTr("Back")
                        contentItem: Icon { name: "back" }
                        onClicked: Shell.back()
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Order")
                        font.pixelSize: 20
                        font.weight: Font.Medium
                    }
                    ToolButton {
                        objectName: "checkoutChat"
                        text: qsTr("Chat")
                        icon.source: DrawnImages.icon("chat", Themes.primary)
                        onClicked: CartActions.chatAboutCheckout()
                    }
                    ToolButton {
                        objectName: "checkoutDetails"
                        visible: body.open
                        text: qsTr("Details")
                        onClicked: details.open()
                    }
                }
            }

            Flickable {
                id: scroller
                objectName: "checkoutScroller"
                anchors.fill: parent
                clip: true
                contentWidth: width
                contentHeight: blocks.implicitHeight + 250
                boundsBehavior: Flickable.DragOverBounds
                onDragEnded: if (contentY < -80) GroupController.refreshCheckout()
                Column {
                    id: blocks
                    width: scroller.width
                    spacing: 10
                    OrderSummary {
                        visible: !body.open
                        width: blocks.width
                    }
                    CheckoutDeliveryAddress { width: blocks.width }
                    CheckoutPaymentMethod { width: blocks.width }
                }
            }

            BusyIndicator {
                anchors.centerIn: parent
                running: GroupController.loading
                visible: running
            }

            footer: OrderBottomSheet {}

            BottomSheet {
                id: details
                objectName: "orderSummarySheet"
                title: qsTr("Order Summary")
                initialChildSize: 0.9
                content: Column {
                    width: parent ? parent.width : 300
                    spacing: 6
                    // The rows are the same four whatever the group: each reads
                    // its amount again as the group changes, and stays.
                    Repeater {
                        model: [qsTr("Products total"), qsTr("Delivery fee"), qsTr("Pickup fee"), qsTr("Order total")]
                        delegate: RowLayout {
                            id: amountRow
                            required property string modelData
                            required property int index
                            readonly property group current: GroupController.checkoutGroup
                            readonly property double amount: [amountRow.current.total, amountRow.current.transport,
                                amountRow.current.relayFee, amountRow.current.groupTotal][amountRow.index]
                            readonly property bool fee: amountRow.index === 1 || amountRow.index === 2
                            width: parent ? parent.width : 300
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: amountRow.modelData
                            }
                            BusyIndicator {
                                visible: amountRow.fee && GroupController.checking
                                running: visible
                                Layout.preferredWidth: 16
                                Layout.preferredHeight: 16
                            }
                            Label {
                                textFormat: Text.PlainText
                                objectName: "summaryAmount" + amountRow.index
                                text: Helpers.formatPrice(amountRow.current.currencyCode, amountRow.amount)
                            }
                        }
                    }
                    OrderSummary {
                        width: parent ? parent.width : 300
                        expanded: false
                    }
                }
            }
        }
    }
}
