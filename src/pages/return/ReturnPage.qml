import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Returns
import Quorvel.Screens
import Quorvel.Tiles
import Quorvel.Widgets

// The body is made by a loader, which on this Qt cannot make components
// bound to the file; unbound, the linter cannot follow the file's ids into
// it.
// qmllint disable unqualified

// The page of one return: the loading screen until it comes, "Return not
// found" when it cannot be had, else its card unfolded, with its step,
// cancel, edit, share and chat. After a step or a cancel the page shows the
// return the server sent back.
Page {
    id: page
    objectName: "returnPage"

    property var params: ({})
    readonly property var routeParams: Object.keys(page.params).length > 0 ? page.params : Router.params()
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

    header: ToolBar {
        Material.background: Material.backgroundColor
        Material.foreground: Material.primaryTextColor
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 4
            ToolButton {
                objectName: "returnBack"
                contentItem: Icon {
                    name: "back"
                    color: Material.foreground
                }
                onClicked: Shell.back()
            }
            Label {
                Layout.fillWidth: true
                text: qsTr("Return")
                font.pixelSize: 20
                font.bold: true
            }
            Button {
                objectName: "returnPageEdit"
                visible: ReturnController.openState === 1 && ReturnController.canCancel(ReturnController.orderReturn)
                flat: true
                text: qsTr("Edit")
                onClicked: Router.to("/businesses/" + ReturnController.shopIdOf(ReturnController.orderReturn) + "/edit_return/"
                                     + ReturnController.keyOf(ReturnController.orderReturn) + "?&shop_id="
                                     + ReturnController.shopIdOf(ReturnController.orderReturn))
            }
            Button {
                objectName: "returnPageShare"
                visible: ReturnController.openState === 1
                highlighted: true
                text: qsTr("Share")
                onClicked: Helpers.openLink(ReturnController.shareLink(ReturnController.orderReturn), true)
            }
            ToolButton {
                objectName: "returnPageChat"
                visible: ReturnController.openState === 1
                text: qsTr("Chat")
                onClicked: chat.open(ReturnController.orderReturn,
                                             Number(ReturnController.keyOf(ReturnController.orderReturn)), "orderReturn")
            }
        }
    }

    Loader {
        anchors.fill: parent
        sourceComponent: ReturnController.openState === 1 ? shown : ReturnController.openState === 2 ? missing : waiting
    }
    Component {
        id: waiting
        LoadingScreen {}
    }
    Component {
        id: missing
        ErrorScreen {
            title: qsTr("Return not found")
            message: qsTr("The orderReturn you are trying see could not load. Please try again.")
        }
    }
    Component {
        id: shown
        Flickable {
            id: scroller
            contentWidth: width
            contentHeight: column.implicitHeight + 40
            clip: true
            ColumnLayout {
                id: column
                x: Math.max(0, (scroller.width - width) / 2)
                width: Math.min(scroller.width, 900)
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
                BusyIndicator {
                    Layout.alignment: Qt.AlignHCenter
                    visible: ReturnController.loading
                    running: visible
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
}
