import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// A catalogue line of the purchase form: its title; while the purchase is
// not validated its unit price and quantity, each a number between a minus
// and a plus, and "Remove" (a minus at quantity 1 removes the line too);
// then "<quantity> x <unit price>" once validated, and the line's amount.
ColumnLayout {
    id: row
    objectName: "purchaseLine_" + row.index

    required property int index
    required property purchaseProduct line
    required property purchase record
    readonly property bool editable: PurchaseController.statusOf(row.record) < 1

    spacing: 4

    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: row.line.getTitle().length > 0 ? row.line.getTitle() : qsTr("Unknown")
        elide: Text.ElideRight
    }
    RowLayout {
        Layout.fillWidth: true
        visible: row.editable
        spacing: 20
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Label {
                text: qsTr("Unit Price")
                font.bold: true
            }
            NumberStepper {
                objectName: "purchaseLinePrice_" + row.index
                minimum: 0
                value: Math.round(row.line.unitPrice)
                onTyped: v => PurchaseController.setLinePrice(row.index, v)
                onSubmitted: v => PurchaseController.setLinePrice(row.index, v)
                onIncremented: v => PurchaseController.setLinePrice(row.index, v)
                onDecremented: v => PurchaseController.setLinePrice(row.index, v)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Label {
                text: qsTr("Quantity")
                font.bold: true
            }
            NumberStepper {
                objectName: "purchaseLineQuantity_" + row.index
                minimum: 1
                value: PurchaseController.quantityOf(row.line)
                onTyped: v => PurchaseController.setLineQuantity(row.index, v)
                onSubmitted: v => PurchaseController.setLineQuantity(row.index, v)
                onIncremented: v => PurchaseController.setLineQuantity(row.index, v)
                onDecremented: v => PurchaseController.lessOfLine(row.index, v)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Label {
            textFormat: Text.PlainText
            visible: !row.editable
            text: PurchaseController.lineText(row.record, row.line)
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "purchaseLineTotal_" + row.index
            text: PurchaseController.priceText(row.record, row.line.totalAmount)
            font.bold: true
        }
        Label {
            objectName: "purchaseLineRemove_" + row.index
            visible: row.editable
            text: qsTr("Remove")
            color: "red"
            font.bold: true
            TapHandler {
                onTapped: PurchaseController.removeLine(row.index)
            }
        }
    }
}
