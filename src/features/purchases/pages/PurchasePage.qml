pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Purchases
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The page of one purchase, by its server id or, never sent, its reference:
// a waiting mark until it comes, "Purchase not found" when it cannot be
// had, else its card unfolded and its receipt photos; at the bottom its
// totals, the cancel and the next step as its state and the rights allow;
// share and chat in the title bar. After a step the page shows the purchase
// the server sent back. A purchase brought to an address shows its delivery
// fee and sub total above the total.
RecordDetailsPage {
    id: page
    objectName: "purchasePage"

    readonly property string purchaseId: String(page.routeParams["purchaseId"] || "")
    readonly property purchase current: PurchaseController.purchase

    function ask(kind: string) {
        confirmDialog.kind = kind
        confirmDialog.question = kind === "step" ? page.current.getActionTextDescription()
                                                 : qsTr("Are you sure to cancel the purchase?")
        confirmDialog.actionText = kind === "step" ? page.current.getActionText() : qsTr("Confirm")
        confirmDialog.open()
    }

    Component.onCompleted: PurchaseController.open(page.purchaseId, "refresh" in page.routeParams)

    titleText: qsTr("Purchase")
    backName: "purchaseBack"
    openState: PurchaseController.openState
    busy: PurchaseController.busy
    missingTitle: qsTr("Purchase not found")
    missingMessage: qsTr("The purchase you are trying see could not load. Please try again.")
    bodySpace: 250
    onBackClicked: Shell.back()

    actions: [
        Button {
            objectName: "purchasePageShare"
            visible: PurchaseController.openState === 1
            highlighted: true
            text: qsTr("Share")
            onClicked: sharePopup.show(PurchaseController.shareLink(page.current), "")
        },
        ToolButton {
            objectName: "purchasePageChat"
            visible: PurchaseController.openState === 1
            text: qsTr("Chat")
            onClicked: chat.open(page.current, PurchaseController.serverIdOf(page.current), "purchase")
        }
    ]

    body: ColumnLayout {
        spacing: 12
        PurchaseShopWidget {
            objectName: "purchasePageCard"
            Layout.fillWidth: true
            Layout.margins: 8
            record: page.current
            expanded: true
            showLinks: false
        }
        Label {
            Layout.leftMargin: 8
            text: qsTr("Purchase Receipts")
            font.bold: true
        }
        PhotosManagerWidget {
            objectName: "purchasePagePhotos"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            photos: PurchaseController.photosOf(page.current)
            tileWidth: 180
            tileHeight: 180
            canEdit: false
            withVideos: false
        }
    }

    Pane {
        objectName: "purchasePagePanel"
        visible: PurchaseController.openState === 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Material.elevation: 6
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            Repeater {
                model: PurchaseController.hasDeliveryAddress(page.current)
                       ? [{ "name": "purchasePageFee", "label": qsTr("Delivery fee"), "amount": PurchaseController.transportOf(page.current) },
                          { "name": "purchasePageSubTotal", "label": qsTr("Sub Total"), "amount": page.current.total }]
                       : []
                delegate: RowLayout {
                    id: amountRow
                    required property var modelData
                    Layout.fillWidth: true
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: amountRow.modelData.label
                        font.bold: true
                        font.pixelSize: 16
                    }
                    Label {
                        textFormat: Text.PlainText
                        objectName: amountRow.modelData.name
                        text: PurchaseController.priceText(page.current, amountRow.modelData.amount)
                        font.bold: true
                        font.pixelSize: 16
                    }
                }
            }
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
                    objectName: "purchasePageTotal"
                    text: PurchaseController.priceText(page.current, PurchaseController.dueOf(page.current))
                    font.bold: true
                    font.pixelSize: 16
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "purchasePageCancel"
                    visible: PurchaseController.canCancel(page.current)
                    flat: true
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: page.ask("cancel")
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "purchaseStep"
                    visible: PurchaseController.canStep(page.current)
                    highlighted: true
                    text: page.current.getActionText()
                    onClicked: page.ask("step")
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
        onConfirmed: {
            if (confirmDialog.kind === "step")
                PurchaseController.action(page.current, true)
            else
                PurchaseController.cancel(page.current)
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "purchasePageSharePopup"
    }
}
