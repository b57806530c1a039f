import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Widgets

// A line of the supply form: its branch (a tap chooses another, at any
// status) and its purchase line's title; while the supply is not validated
// its expiry date (a tap picks it; closing without a choice keeps it) and
// its quantity, 1 up to what is left to receive, and "Remove"; then
// "<quantity> x <unit price>" once validated, its amount, and its expiry.
ColumnLayout {
    id: row
    objectName: "batchLine_" + row.index

    required property int index
    required property batchProduct line
    required property batch record
    readonly property bool editable: BatchController.statusOf(row.record) < 1

    signal branchAsked(int index)

    spacing: 4

    Label {
        textFormat: Text.PlainText
        objectName: "batchLineBranch_" + row.index
        Layout.fillWidth: true
        text: BatchController.branchName(row.line)
        color: Themes.look(Material.theme === Material.Dark).primaryText
        elide: Text.ElideRight
        TapHandler {
            onTapped: row.branchAsked(row.index)
        }
    }
    Label {
        textFormat: Text.PlainText
        Layout.fillWidth: true
        text: row.line.getTitle()
        maximumLineCount: 2
        wrapMode: Text.Wrap
        elide: Text.ElideRight
    }
    RowLayout {
        Layout.fillWidth: true
        visible: row.editable
        spacing: 20
        DateFieldWidget {
            objectName: "batchLineExpiry_" + row.index
            Layout.fillWidth: true
            label: qsTr("Expiration Date")
            shownText: BatchController.expiryText(row.line)
            date: row.line.expiration()
            firstDate: new Date()
            lastDate: new Date(Date.now() + 7300 * 86400000)
            onChanged: value => BatchController.setLineExpiry(row.index, value)
        }
        ColumnLayout {
            Layout.fillWidth: true
            Label {
                text: qsTr("Quantity")
                font.bold: true
            }
            NumberStepper {
                objectName: "batchLineQuantity_" + row.index
                minimum: 1
                maximum: Math.max(1, BatchController.limitOf(row.line))
                value: BatchController.quantityOf(row.line)
                onTyped: v => BatchController.setLineQuantity(row.index, v)
                onSubmitted: v => BatchController.setLineQuantity(row.index, v)
                onIncremented: v => BatchController.setLineQuantity(row.index, v)
                onDecremented: v => BatchController.setLineQuantity(row.index, v)
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Label {
            textFormat: Text.PlainText
            visible: !row.editable
            text: BatchController.lineText(row.record, row.line)
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            textFormat: Text.PlainText
            objectName: "batchLineTotal_" + row.index
            text: BatchController.priceText(row.record, row.line.totalAmount)
            font.bold: true
        }
        Label {
            objectName: "batchLineRemove_" + row.index
            visible: row.editable
            text: qsTr("Remove")
            color: "red"
            font.bold: true
            TapHandler {
                onTapped: BatchController.removeLine(row.index)
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        visible: !row.editable && BatchController.hasExpiry(row.line)
        text: "Exp: " + BatchController.expiryText(row.line)
        color: BatchController.expiryColor(row.line).length > 0 ? BatchController.expiryColor(row.line) : "grey"
    }
}
