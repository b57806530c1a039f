import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Orders
import Quorvel.Records
import Quorvel.Widgets

// The order card's action bar: for the selling shop, "Cancel", the next
// step and the reception confirmation; then the edit, share, view, new
// return, print and new delivery icons.
Pane {
    id: bar

    required property OrderCardModel cardModel
    property order order

    padding: 6
    background: Rectangle {
        color: Qt.rgba(0.5, 0.5, 0.5, 0.2)
    }

    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4

        RowLayout {
            objectName: "orderActionRow"
            visible: bar.cardModel.shopView
            Layout.fillWidth: true
            Button {
                objectName: "cardCancel"
                visible: bar.cardModel.showCancel
                Layout.fillWidth: true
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
                objectName: "cardNextStep"
                visible: bar.cardModel.showNextStep
                Layout.fillWidth: true
                text: bar.order.getActionText()
                highlighted: true
                onClicked: stepDialog.open()
            }
            ConfirmReceptionWidget {
                visible: bar.cardModel.showReception
                Layout.fillWidth: true
                reference: bar.order.reference
                byBuyer: bar.cardModel.receptionByBuyer
                onConfirmed: comment => bar.cardModel.confirmReception(comment)
            }
        }

        RowLayout {
            objectName: "orderIconRow"
            Layout.fillWidth: true
            ToolButton {
                objectName: "cardEdit"
                Accessible.name: qsTr("Edit")
                visible: bar.cardModel.showEdit
                Layout.fillWidth: true
                contentItem: Icon { name: "edit"; color: Themes.primary }
                onClicked: bar.cardModel.edit()
            }
            ToolButton {
                objectName: "cardShare"
                Accessible.name: qsTr("Share")
                visible: bar.cardModel.showShare
                Layout.fillWidth: true
                contentItem: Icon { name: "share"; color: Themes.primary }
                onClicked: sharePopup.open()
            }
            ToolButton {
                objectName: "cardView"
                Accessible.name: qsTr("View the order")
                visible: bar.cardModel.showView
                Layout.fillWidth: true
                contentItem: Icon { name: "eye"; color: Themes.primary }
                onClicked: bar.cardModel.viewOrder()
            }
            ToolButton {
                objectName: "cardNewReturn"
                Accessible.name: qsTr("New return")
                visible: bar.cardModel.showNewReturn
                Layout.fillWidth: true
                contentItem: Icon { name: "undo"; color: Material.color(Material.Red) }
                onClicked: bar.cardModel.newReturn()
            }
            PrintOrderButton {
                objectName: "cardPrint"
                visible: bar.cardModel.showPrint
                Layout.fillWidth: true
                order: bar.order
            }
            ToolButton {
                objectName: "cardNewDelivery"
                Accessible.name: qsTr("New delivery")
                visible: bar.cardModel.showNewDelivery
                Layout.fillWidth: true
                contentItem: Icon { name: "truck"; color: Themes.primary }
                onClicked: bar.cardModel.newDelivery()
            }
        }
    }

    OrderConfirmDialog {
        id: stepDialog
        objectName: "cardStepDialog"
        text: bar.order.getActionTextDescription()
        confirmText: bar.order.getActionText()
        onConfirmed: bar.cardModel.nextStep()
    }

    OrderConfirmDialog {
        id: cancelDialog
        objectName: "cardCancelDialog"
        text: qsTr("Are you sure to cancel the order?")
        confirmText: qsTr("Confirm")
        onConfirmed: bar.cardModel.cancel()
    }

    SharePopup {
        id: sharePopup
        link: bar.cardModel.shareLink
    }
}
