pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Screens
import Quorvel.Widgets

// The page of one order: the loading screen until the order comes, the error
// screen when it cannot be had, else the order card, the delivery address,
// the amounts and the order's next step, cancel and print.
Page {
    id: page
    // The parts the component bodies below reach through their host.
    readonly property OrderPageModel pageModelObject: pageModel
    objectName: "orderPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()

    OrderPageModel {
        id: pageModel
        objectName: "orderPageModel"
        orderId: String(page.routeParams["orderId"] || "")
    }

    Component.onCompleted: pageModel.load()

    BoundLoader {
        anchors.fill: parent
        sourceComponent: pageModel.phase === OrderPageModel.Ready ? shown
            : pageModel.phase === OrderPageModel.Failed ? failed : waiting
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
            objectName: "orderBody"
            readonly property order current: page.pageModelObject.order
            readonly property string currency: current.currencyCode

            // The delivery block reads the controller's current order, the
            // one this page shows.
            OrderFormModel {
                id: addressForm
            }

            header: ToolBar {
                RowLayout {
                    anchors.fill: parent
                    spacing: 4
                    ToolButton {
                        objectName: "orderBack"
                        Accessible.name: qsTr("Back")
                        contentItem: Icon {
                            name: "back"
                            color: barTitle.color
                        }
                        onClicked: Shell.back()
                    }
                    Label {
                        id: barTitle
                        Layout.fillWidth: true
                        text: qsTr("Order")
                        font.pixelSize: 20
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                    }
                    Button {
                        objectName: "shareButton"
                        text: qsTr("Share")
                        highlighted: true
                        onClicked: sharePopup.open()
                    }
                    ToolButton {
                        objectName: "chatButton"
                        Accessible.name: qsTr("Chat")
                        onClicked: pageModel.openChat()
                        contentItem: RowLayout {
                            spacing: 4
                            Icon {
                                name: "chat"
                                color: barTitle.color
                                Layout.preferredWidth: 20
                                Layout.preferredHeight: 20
                            }
                            Label { text: qsTr("Chat") }
                        }
                    }
                    Item { implicitWidth: 10 }
                }
            }

            Flickable {
                id: scroller
                objectName: "orderScroller"
                anchors.fill: parent
                contentWidth: width
                contentHeight: content.implicitHeight
                boundsBehavior: Flickable.DragOverBounds
                flickableDirection: Flickable.VerticalFlick
                // Pulled down past the top: the order is fetched again.
                onDragEnded: {
                    if (contentY < -80)
                        page.pageModelObject.refresh()
                }
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: content
                    width: scroller.width
                    spacing: 8
                    OrderShopWidget {
                        objectName: "orderCard"
                        Layout.fillWidth: true
                        Layout.margins: 8
                        order: body.current
                        view: "orders"
                        expanded: true
                        showAvatar: true
                        shopView: body.current.isAdmin()
                        showLinks: false
                    }
                    // Where the order goes, as the order form shows it; the
                    // page only reads it.
                    OrderDeliveryAddress {
                        objectName: "orderAddress"
                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        Layout.rightMargin: 8
                        form: addressForm
                        readOnly: true
                    }
                    // Room for the bottom panel over the last lines.
                    Item { implicitHeight: 250 }
                }
            }

            Pane {
                id: panel
                objectName: "orderPanel"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                padding: 12
                Material.elevation: 6
                Material.background: body.Material.dialogColor

                ColumnLayout {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    spacing: 12
                    AmountRow {
                        objectName: "deliveryFeeRow"
                        visible: page.pageModelObject.hasDeliveryAddress
                        label: qsTr("Delivery fee")
                        amount: Helpers.formatPrice(body.currency, body.current.transport)
                    }
                    AmountRow {
                        objectName: "subTotalRow"
                        visible: page.pageModelObject.hasDeliveryAddress
                        label: qsTr("Sub Total")
                        amount: Helpers.formatPrice(body.currency, body.current.getTotal())
                    }
                    AmountRow {
                        objectName: "totalRow"
                        label: qsTr("Total")
                        amount: Helpers.formatPrice(body.currency, body.current.orderTotal)
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Button {
                            objectName: "cancelButton"
                            visible: page.pageModelObject.showCancel
                            text: qsTr("Cancel")
                            flat: true
                            Material.foreground: Material.Red
                            background: Rectangle {
                                implicitHeight: 40
                                radius: 4
                                color: "transparent"
                                border.color: Material.color(Material.Red)
                            }
                            onClicked: cancelDialog.open()
                        }
                        Button {
                            objectName: "nextStepButton"
                            visible: page.pageModelObject.showNextStep
                            text: body.current.getActionText()
                            highlighted: true
                            onClicked: stepDialog.open()
                        }
                        PrintOrderButton {
                            objectName: "printButton"
                            Layout.fillWidth: true
                            visible: page.pageModelObject.showPrint
                            order: body.current
                        }
                        Item {
                            Layout.fillWidth: true
                            visible: !page.pageModelObject.showPrint
                        }
                    }
                }
            }

            OrderConfirmDialog {
                id: stepDialog
                objectName: "nextStepDialog"
                text: body.current.getActionTextDescription()
                confirmText: body.current.getActionText()
                onConfirmed: page.pageModelObject.nextStep()
            }

            OrderConfirmDialog {
                id: cancelDialog
                objectName: "cancelDialog"
                text: qsTr("Are you sure to cancel the order?")
                confirmText: qsTr("Confirm")
                onConfirmed: page.pageModelObject.cancel()
            }

            // The order's link as a code to scan; nothing is shared from here.
            SharePopup {
                id: sharePopup
                objectName: "orderSharePopup"
                link: page.pageModelObject.shareLink
            }
        }
    }

    component AmountRow: RowLayout {
        property alias label: labelText.text
        property alias amount: amountText.text
        Layout.fillWidth: true
        Label {
            textFormat: Text.PlainText
            id: labelText
            Layout.fillWidth: true
        }
        Label {
            textFormat: Text.PlainText
            id: amountText
            objectName: "amount"
            font.bold: true
        }
    }
}
