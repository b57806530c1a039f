pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Purchases
import Quorvel.Supplies
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The page of one supply, by its reference: a waiting mark until it comes,
// "Batch not found" when it cannot be had, else its card unfolded, its
// purchase and its receipt photos; at the bottom its total, the cancel and
// the next step as its state and the rights allow; edit, share and chat in
// the title bar. After a step the page shows the supply the server sent
// back.
RecordDetailsPage {
    id: page
    objectName: "batchPage"

    readonly property string batchId: String(page.routeParams["batchId"] || "")
    readonly property batch current: BatchController.batch

    function ask(kind: string) {
        confirmDialog.kind = kind
        confirmDialog.question = kind === "step" ? BatchController.stepQuestion(page.current)
                                                 : qsTr("Are you sure to cancel the supply?")
        confirmDialog.actionText = kind === "step" ? BatchController.stepText(page.current) : qsTr("Confirm")
        confirmDialog.open()
    }

    Component.onCompleted: BatchController.open(page.batchId, "refresh" in page.routeParams)

    titleText: qsTr("Supply")
    backName: "batchBack"
    openState: BatchController.openState
    busy: BatchController.isProcessing
    missingTitle: qsTr("Batch not found")
    missingMessage: qsTr("The batch you are trying see could not load. Please try again.")
    bodySpace: 250
    onBackClicked: Shell.back()

    actions: [
        Button {
            objectName: "batchPageEdit"
            visible: BatchController.openState === 1 && BatchController.canEdit(page.current)
            flat: true
            text: qsTr("Edit")
            onClicked: BatchController.edit(page.current)
        },
        Button {
            objectName: "batchPageShare"
            visible: BatchController.openState === 1
            highlighted: true
            text: qsTr("Share")
            onClicked: sharePopup.show(BatchController.shareLink(page.current), "")
        },
        ToolButton {
            objectName: "batchPageChat"
            visible: BatchController.openState === 1
            text: qsTr("Chat")
            onClicked: chat.open(page.current, BatchController.serverIdOf(page.current), "batch")
        }
    ]

    body: ColumnLayout {
        spacing: 12
        BatchShopWidget {
            objectName: "batchPageCard"
            Layout.fillWidth: true
            Layout.margins: 8
            record: page.current
            expanded: true
            showLinks: false
        }
        PurchaseShopWidget {
            objectName: "batchPagePurchase"
            Layout.fillWidth: true
            Layout.margins: 8
            visible: BatchController.hasPurchase(page.current)
            record: BatchController.purchaseOf(page.current)
            canAddSupply: false
        }
        Label {
            Layout.leftMargin: 8
            text: qsTr("Batch Receipts")
            font.bold: true
        }
        PhotosManagerWidget {
            objectName: "batchPagePhotos"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            photos: BatchController.photosOf(page.current)
            tileWidth: 180
            tileHeight: 180
            canEdit: false
            withVideos: false
        }
    }

    Pane {
        objectName: "batchPagePanel"
        visible: BatchController.openState === 1
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        Material.elevation: 6
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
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
                    objectName: "batchPageTotal"
                    text: BatchController.priceText(page.current, page.current.totalAmount)
                    font.bold: true
                    font.pixelSize: 16
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "batchPageCancel"
                    visible: BatchController.canCancel(page.current)
                    flat: true
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: page.ask("cancel")
                }
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "batchStep"
                    visible: BatchController.canStep(page.current)
                    highlighted: true
                    text: Helpers.asLabel(BatchController.stepText(page.current))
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
                BatchController.action(page.current, true)
            else
                BatchController.cancel(page.current)
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "supplyPageSharePopup"
    }
}
