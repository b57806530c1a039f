pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The page of one return: a waiting mark until it comes, "Return not
// found" when it cannot be had, else its card unfolded, with its step,
// cancel, edit, share and chat. After a step or a cancel the page shows the
// return the server sent back.
RecordDetailsPage {
    id: page
    objectName: "returnPage"

    readonly property string returnId: String(page.routeParams["returnId"] || "")

    function ask(kind: string, record: orderReturn) {
        confirmDialog.kind = kind
        confirmDialog.record = record
        confirmDialog.question = kind === "step" ? record.getActionTextDescription()
                                                 : qsTr("Are you sure to cancel the orderReturn?")
        confirmDialog.actionText = kind === "step" ? record.getActionText() : qsTr("Cancel")
        confirmDialog.open()
    }

    Component.onCompleted: ReturnController.open(page.returnId, "refresh" in page.routeParams)

    titleText: qsTr("Return")
    backName: "returnBack"
    openState: ReturnController.openState
    busy: ReturnController.loading
    missingTitle: qsTr("Return not found")
    missingMessage: qsTr("The orderReturn you are trying see could not load. Please try again.")
    onBackClicked: Shell.back()
    // Pulled down: the return is fetched again from the server.
    pullable: true
    reloading: ReturnController.reloading
    onPulled: ReturnController.reload(page.returnId)

    actions: [
        Button {
            objectName: "returnPageShare"
            visible: ReturnController.openState === 1
            highlighted: true
            text: qsTr("Share")
            onClicked: sharePopup.show(ReturnController.shareLink(ReturnController.orderReturn), "")
        },
        ToolButton {
            objectName: "returnPageChat"
            visible: ReturnController.openState === 1
            text: qsTr("Chat")
            onClicked: chat.open(ReturnController.orderReturn,
                                         Number(ReturnController.keyOf(ReturnController.orderReturn)), "orderReturn")
        }
    ]

    body: ColumnLayout {
        spacing: 12
        ReturnShopWidget {
            objectName: "returnPageCard"
            Layout.fillWidth: true
            Layout.margins: 8
            record: ReturnController.orderReturn
            unfolded: true
            showLinks: false
            shownOnItsPage: true
            isAdmin: ReturnController.orderReturn.isAdmin()
        }
        // Open at first for a return the server holds without receipts; the
        // photos are only looked at here (a new order stays in memory).
        ExpandableCard {
            objectName: "returnPagePhotosSection"
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            title: qsTr("Return Receipts")
            subtitle: qsTr("Tap here to add images of orderReturn receipts")
            unfolded: Number(ReturnController.keyOf(ReturnController.orderReturn) || "0") !== 0
                      && ReturnController.photosOf(ReturnController.orderReturn).length === 0
            details: Component {
                PhotosManagerWidget {
                    objectName: "returnPagePhotos"
                    photos: ReturnController.photosOf(ReturnController.orderReturn)
                    tileWidth: 180
                    tileHeight: 180
                    height: 180
                    withVideos: false
                    canEdit: false
                    onChanged: photos => ReturnController.setPhotos(photos)
                }
            }
        }
        // Room to scroll the last of it clear of the total panel.
        Item {
            implicitHeight: 250
        }
    }

    // The total, and the cancel and the next step while they apply; none
    // of it once validated.
    footer: Pane {
        id: totalPanel
        objectName: "returnPageTotalPanel"
        readonly property int status: ReturnController.statusOf(ReturnController.orderReturn)
        visible: ReturnController.openState === 1 && totalPanel.status !== ReturnStatus.Validated
        Material.elevation: 8
        padding: 12
        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                HeadingSmall {
                    Layout.fillWidth: true
                    text: qsTr("Total")
                }
                HeadingSmall {
                    objectName: "returnPageTotal"
                    text: ReturnController.totalText(ReturnController.orderReturn)
                }
            }
            Item {
                implicitHeight: 12
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                Item {
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "returnPageCancel"
                    visible: totalPanel.status < ReturnStatus.Validated && ReturnController.can("process")
                    flat: true
                    text: qsTr("Cancel")
                    Material.foreground: Material.Red
                    onClicked: page.ask("cancel", ReturnController.orderReturn)
                }
                Button {
                    objectName: "returnPageStep"
                    visible: totalPanel.status === ReturnStatus.Created && ReturnController.canStep(ReturnController.orderReturn)
                    highlighted: true
                    text: ReturnController.orderReturn.getActionText()
                    onClicked: page.ask("step", ReturnController.orderReturn)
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
        property orderReturn record
        onConfirmed: {
            if (confirmDialog.kind === "step")
                ReturnController.action(confirmDialog.record, true)
            else
                ReturnController.cancel(confirmDialog.record)
        }
    }

    // The link as a code to scan, as the desktop tables share it.
    SharePopup {
        id: sharePopup
        objectName: "returnPageSharePopup"
    }
}
