import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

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

    actions: [
        Button {
            objectName: "returnPageEdit"
            visible: ReturnController.openState === 1 && ReturnController.canCancel(ReturnController.orderReturn)
            flat: true
            text: qsTr("Edit")
            onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(ReturnController.orderReturn) + "/edit_return/"
                                 + ReturnController.keyOf(ReturnController.orderReturn) + "?&shop_id="
                                 + ReturnController.shopIdOf(ReturnController.orderReturn))
        },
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
            onStepAsked: r => page.ask("step", r)
            onCancelAsked: r => page.ask("cancel", r)
        }
        Button {
            objectName: "returnPageOrder"
            Layout.leftMargin: 8
            visible: ReturnController.orderReference(ReturnController.orderReturn).length > 0
            flat: true
            text: qsTr("View Order")
            onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(ReturnController.orderReturn) + "/orders/"
                                 + ReturnController.orderReference(ReturnController.orderReturn))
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
