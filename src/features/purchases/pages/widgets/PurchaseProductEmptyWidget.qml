import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// A purchase line that names no catalogue item, edited in place: its name,
// its SKU (typed, or scanned with the barcode button), its unit price and
// its quantity; then "<quantity> x <unit price>", its amount and "Remove".
// Every change goes into the line at once.
ColumnLayout {
    id: editor
    objectName: "purchaseFreeLine_" + editor.index

    required property int index
    required property purchaseProduct line
    required property purchase record

    spacing: 4

    RowLayout {
        Layout.fillWidth: true
        spacing: 20
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Label {
                text: qsTr("Name")
                font.bold: true
                font.pixelSize: 14
            }
            TextField {
                objectName: "purchaseFreeName_" + editor.index
                Layout.fillWidth: true
                placeholderText: qsTr("Product name")
                text: editor.line.productName
                onTextEdited: PurchaseController.setLineName(editor.index, text)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            RowLayout {
                Label {
                    text: qsTr("SKU")
                    font.bold: true
                    font.pixelSize: 14
                }
                ToolButton {
                    objectName: "purchaseFreeScan_" + editor.index
                    Accessible.name: qsTr("Scan")
                    contentItem: Icon {
                        name: "qr"
                        color: Themes.primary
                    }
                    onClicked: scanner.open()
                }
            }
            TextField {
                objectName: "purchaseFreeSku_" + editor.index
                Layout.fillWidth: true
                placeholderText: qsTr("SKU")
                text: editor.line.productSku
                onTextEdited: PurchaseController.setLineSku(editor.index, text)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 20
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 3
            Label {
                text: qsTr("Unit Price")
                font.bold: true
                font.pixelSize: 14
            }
            NumberStepper {
                objectName: "purchaseFreePrice_" + editor.index
                minimum: 0
                value: Math.round(editor.line.unitPrice)
                onTyped: v => PurchaseController.setLinePrice(editor.index, v)
                onSubmitted: v => PurchaseController.setLinePrice(editor.index, v)
                onIncremented: v => PurchaseController.setLinePrice(editor.index, v)
                onDecremented: v => PurchaseController.setLinePrice(editor.index, v)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            Label {
                text: qsTr("Quantity")
                font.bold: true
                font.pixelSize: 14
            }
            NumberStepper {
                objectName: "purchaseFreeQuantity_" + editor.index
                minimum: 1
                value: PurchaseController.quantityOf(editor.line)
                onTyped: v => PurchaseController.setLineQuantity(editor.index, v)
                onSubmitted: v => PurchaseController.setLineQuantity(editor.index, v)
                onIncremented: v => PurchaseController.setLineQuantity(editor.index, v)
                onDecremented: v => PurchaseController.setLineQuantity(editor.index, v)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Label {
            textFormat: Text.PlainText
            text: PurchaseController.lineText(editor.record, editor.line)
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "purchaseFreeTotal_" + editor.index
            text: PurchaseController.priceText(editor.record, editor.line.totalAmount)
            font.bold: true
        }
        Label {
            objectName: "purchaseFreeRemove_" + editor.index
            text: qsTr("Remove")
            color: "red"
            font.bold: true
            TapHandler {
                onTapped: PurchaseController.removeLine(editor.index)
            }
        }
    }

    ScannerPage {
        id: scanner
        objectName: "purchaseFreeScanner_" + editor.index
        title: qsTr("Scan")
        cancelText: qsTr("Cancel")
        lineColor: "#ff6666"
        onFinished: code => PurchaseController.scanLineSku(editor.index, code)
    }
}
