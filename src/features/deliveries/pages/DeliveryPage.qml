pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Deliveries
import Quorvel.Returns
import Quorvel.Widgets

// The page of one delivery: a waiting mark until it comes, "Delivery not
// found" when it cannot be had, else its card unfolded, with its step,
// cancel, reception, share and chat. After a step or a cancel the page shows
// the delivery the server sent back.
RecordDetailsPage {
    id: page
    objectName: "deliveryPage"

    readonly property string deliveryId: String(page.routeParams["deliveryId"] || "")

    function ask(kind: string, record: delivery) {
        confirmDialog.kind = kind
        confirmDialog.record = record
        confirmDialog.question = kind === "step" ? record.getActionTextDescription()
                                                 : qsTr("Are you sure to cancel the delivery?")
        confirmDialog.actionText = kind === "step" ? record.getActionText() : qsTr("Confirm")
        confirmDialog.open()
    }

    Component.onCompleted: DeliveryController.open(page.deliveryId, "refresh" in page.routeParams)

    titleText: qsTr("Delivery")
    backName: "deliveryBack"
    openState: DeliveryController.openState
    busy: DeliveryController.busy
    missingTitle: qsTr("Delivery not found")
    missingMessage: qsTr("The delivery you are trying see could not load. Please try again.")
    onBackClicked: Shell.back()
    pullable: true
    onPulled: DeliveryController.pull(page.deliveryId)

    actions: [
        Button {
            objectName: "deliveryPageEdit"
            // A pending delivery is still the shop's to rewrite.
            visible: DeliveryController.openState === 1 && DeliveryController.can("process")
                     && DeliveryController.statusOf(DeliveryController.delivery) === DeliveryStatus.Pending
            flat: true
            text: qsTr("Edit")
            onClicked: Router.to("/businesses/" + DeliveryController.shopIdOf(DeliveryController.delivery) + "/edit_delivery/"
                                 + DeliveryController.delivery.reference + "?&shop_id="
                                 + DeliveryController.shopIdOf(DeliveryController.delivery))
        },
        Button {
            objectName: "deliveryPageShare"
            visible: DeliveryController.openState === 1
            highlighted: true
            text: qsTr("Share")
            onClicked: sharePopup.show(DeliveryController.shareLink(DeliveryController.delivery), "")
        },
        ToolButton {
            objectName: "deliveryPageChat"
            visible: DeliveryController.openState === 1
            text: qsTr("Chat")
            onClicked: chat.open(DeliveryController.delivery, DeliveryController.serverIdOf(DeliveryController.delivery),
                                 "delivery")
        },
        PrintDelivery {
            objectName: "deliveryPagePrint"
            visible: DeliveryController.openState === 1
            delivery: DeliveryController.delivery
        },
        ToolButton {
            objectName: "deliveryPagePrinters"
            visible: DeliveryController.openState === 1
            text: "\u2699"
            Accessible.name: qsTr("Printer settings")
            onClicked: Router.to("/printer_settings/delivery")
        }
    ]

    body: ColumnLayout {
        spacing: 12
        DeliveryShopWidget {
            objectName: "deliveryPageCard"
            Layout.fillWidth: true
            Layout.margins: 8
            record: DeliveryController.delivery
            unfolded: true
            showLinks: false
            shownOnItsPage: true
            onStepAsked: r => page.ask("step", r)
            onCancelAsked: r => page.ask("cancel", r)
        }
        Button {
            objectName: "deliveryPageOrder"
            Layout.leftMargin: 8
            visible: DeliveryController.orderReference(DeliveryController.delivery).length > 0
            flat: true
            text: qsTr("View Order")
            onClicked: Router.to("/businesses/" + DeliveryController.shopIdOf(DeliveryController.delivery) + "/orders/"
                                 + DeliveryController.orderReference(DeliveryController.delivery))
        }
        // The receipts are shown here, never changed; a new order of the
        // thumbnails stays with the delivery in memory.
        ExpandableCard {
            objectName: "deliveryPageReceipts"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            title: qsTr("Delivery Receipts")
            subtitle: qsTr("Tap here to add images of delivery receipts")
            unfolded: DeliveryController.serverIdOf(DeliveryController.delivery) !== 0
                      && DeliveryController.photosOf(DeliveryController.delivery).length === 0
            details: Component {
                PhotosManagerWidget {
                    objectName: "deliveryPagePhotos"
                    photos: DeliveryController.photosOf(DeliveryController.delivery)
                    tileWidth: 180
                    tileHeight: 180
                    canEdit: false
                    withVideos: false
                }
            }
        }
        // Room for the bottom panel over the last content.
        Item {
            implicitHeight: 250
        }
    }

    // While the delivery is asked for again after a pull.
    Item {
        objectName: "deliveryPageRefreshing"
        visible: DeliveryController.refreshing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 50
        BusyIndicator {
            anchors.centerIn: parent
            width: 40
            height: 40
            running: parent.visible
        }
    }

    // What the receiver is charged, the cancel and the next step; none once
    // the parcel is on its way.
    Pane {
        objectName: "deliveryPagePanel"
        visible: DeliveryController.openState === 1
                 && DeliveryController.statusOf(DeliveryController.delivery) !== DeliveryStatus.Shipped
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        padding: 12
        Material.elevation: 6
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 12
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTr("Total")
                    font.bold: true
                    font.pixelSize: 16
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "deliveryPageTotal"
                    text: DeliveryController.totalText(DeliveryController.delivery)
                    font.bold: true
                    font.pixelSize: 16
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Button {
                    objectName: "deliveryPageCancel"
                    visible: DeliveryController.statusOf(DeliveryController.delivery) < DeliveryStatus.Shipped
                    text: qsTr("Cancel")
                    flat: true
                    Material.foreground: Themes.ink(Material.color(Material.Red), Material.theme === Material.Dark)
                    background: Rectangle {
                        implicitHeight: 40
                        radius: 4
                        color: "transparent"
                        border.color: Material.color(Material.Red)
                    }
                    onClicked: page.ask("cancel", DeliveryController.delivery)
                }
                Button {
                    objectName: "deliveryPageStep"
                    visible: DeliveryController.statusOf(DeliveryController.delivery) === DeliveryStatus.Pending
                    highlighted: true
                    text: DeliveryController.delivery.getActionText()
                    onClicked: page.ask("step", DeliveryController.delivery)
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }
    }

    ShipmentChat {
        id: chat
    }
    WorkflowConfirm {
        id: confirmDialog
        property string kind: ""
        property delivery record
        onConfirmed: {
            if (confirmDialog.kind === "step")
                DeliveryController.action(confirmDialog.record, true)
            else
                DeliveryController.cancel(confirmDialog.record)
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "deliveryPageSharePopup"
    }
}
