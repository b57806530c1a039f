pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Widgets
import Quorvel.Core
import Quorvel.Orders
import Quorvel.Records

// One line of the order being composed. A free line (no stock) is edited
// here: its name, the units available, the unit price and the quantity. A
// stock line shows its title and stock; its quantity steps up to the
// stock's level, and past it the error sound plays. Minus at 1 removes the
// line. `compact` is the one-row form of tablets and desktops.
Pane {
    id: editor

    required property OrderFormModel form
    required property var line
    required property int lineIndex
    property bool compact: false

    readonly property bool hasStock: editor.line.stockId > 0
    readonly property int status: editor.form.status
    readonly property bool open: editor.status >= OrderStatus.Cancelled && editor.status <= OrderStatus.Paid
    readonly property bool canEditPrice: Helpers.can("edit_product_price", "Order")
    readonly property string currency: editor.form.order.currencyCode
    // A free line's count follows its "Stock" field as the line changes.
    readonly property int available: editor.hasStock ? editor.form.availableOf(editor.lineIndex)
                                                     : Math.max(Number(editor.line.stockLevel), 1)
    readonly property string title: editor.line.getTitle()

    padding: 8
    // The one-row form keeps to the column titles' inset of 12.
    leftPadding: editor.compact ? 0 : 8
    rightPadding: editor.compact ? 0 : 8
    Material.elevation: 0

    function price(amount: real): string {
        return Helpers.formatPrice(editor.currency, amount)
    }

    // The quantity: minus at 1 removes, plus past the units available says
    // "Out of stock"; a typed or entered number beyond them is taken as
    // the units available (a stock line's level, a free line's "Stock").
    component QuantityStepper: NumberStepper {
        id: quantity
        required property OrderProductEmptyWidget host
        objectName: "quantityStepper"
        minimum: 1
        typingPause: 750
        value: quantity.host.line.quantity
        // The field shows the line's own quantity again before the form
        // is told: a refused step then leaves it as the line is, and an
        // accepted one rebuilds the row (which may be gone afterwards).
        function resync() {
            quantity.value = Qt.binding(() => quantity.host.line.quantity)
        }
        onIncremented: v => {
            quantity.resync()
            if (v > quantity.host.available)
                MessageService.showError(qsTr("Out of stock"))
            else
                quantity.host.form.increment(quantity.host.lineIndex, v)
        }
        onDecremented: v => {
            quantity.resync()
            quantity.host.form.decrement(quantity.host.lineIndex, v)
        }
        onTyped: v => quantity.host.form.typeQuantity(quantity.host.lineIndex, Math.min(v, quantity.host.available), false)
        onSubmitted: v => {
            quantity.resync()
            quantity.host.form.typeQuantity(quantity.host.lineIndex, Math.min(v, quantity.host.available), true)
        }
    }

    component PriceStepper: NumberStepper {
        id: priceStepperRoot
        required property OrderProductEmptyWidget host
        objectName: "priceStepper"
        minimum: 0
        typingPause: 750
        value: Math.round(priceStepperRoot.host.line.price)
        onIncremented: v => priceStepperRoot.host.form.setLinePrice(priceStepperRoot.host.lineIndex, v)
        onDecremented: v => priceStepperRoot.host.form.setLinePrice(priceStepperRoot.host.lineIndex, v)
        onTyped: v => priceStepperRoot.host.form.setLinePrice(priceStepperRoot.host.lineIndex, v)
        onSubmitted: v => priceStepperRoot.host.form.setLinePrice(priceStepperRoot.host.lineIndex, v)
    }

    component StockStepper: NumberStepper {
        id: stockStepperRoot
        required property OrderProductEmptyWidget host
        objectName: "stockStepper"
        minimum: 1
        typingPause: 750
        value: stockStepperRoot.host.available
        onIncremented: v => stockStepperRoot.host.form.setLineStockLevel(stockStepperRoot.host.lineIndex, v)
        onDecremented: v => stockStepperRoot.host.form.setLineStockLevel(stockStepperRoot.host.lineIndex, v)
        onTyped: v => stockStepperRoot.host.form.setLineStockLevel(stockStepperRoot.host.lineIndex, v)
        onSubmitted: v => stockStepperRoot.host.form.setLineStockLevel(stockStepperRoot.host.lineIndex, v)
    }

    // "Branch", or "B-" and the line's branch code; a tap opens the
    // hub's branches, and a pick changes the line's branch alone.
    component BranchLabel: BottomWidget {
        id: branchTrigger
        required property OrderProductEmptyWidget host
        objectName: "lineBranchLabel"
        property bool wide: true
        draggable: false
        implicitWidth: branchText.implicitWidth
        implicitHeight: branchText.implicitHeight
        sheet: Component {
            SelectTilesWidget {
                objectName: "lineBranchPicker"
                width: parent ? parent.width : 0
                kind: "warehouse"
                autoLoad: false
                listHeight: 300
                items: branchTrigger.host.form.branchRows()
                itemBuilder: Component {
                    ItemDelegate {
                        id: branchRow
                        property var record: ({})
                        property int index: 0
                        property bool selected: false
                        readonly property bool chosen: branchTrigger.host.form.order.reference !== null
                                                       && Number(record.id) === branchTrigger.host.form.lineBranchId(branchTrigger.host.lineIndex)
                        objectName: "lineBranch_" + record.id
                        width: parent ? parent.width : 0
                        // The row draws its own labels: a screen reader reads them here.
                        Accessible.name: (String(branchRow.record.name || "") + " " + String(branchRow.record.code || "")).trim()
                        Material.foreground: chosen ? "#2196F3" : branchTrigger.host.Material.foreground
                        contentItem: RowLayout {
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: String(branchRow.record.name || "")
                                color: parent.parent.Material.foreground
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: String(branchRow.record.code || "")
                                color: parent.parent.Material.foreground
                            }
                        }
                        onClicked: {
                            branchTrigger.host.form.setLineBranch(branchTrigger.host.lineIndex, Number(record.id))
                            branchTrigger.close()
                        }
                    }
                }
            }
        }
        Label {
            textFormat: Text.PlainText
            id: branchText
            objectName: "lineBranchText"
            text: branchTrigger.host.form.order.reference !== null ? branchTrigger.host.form.branchLabelOf(branchTrigger.host.lineIndex, branchTrigger.wide) : ""
            font.bold: true
            font.pixelSize: 14
        }
    }

    component NameField: TextField {
        id: nameFieldRoot
        required property OrderProductEmptyWidget host
        objectName: "nameField"
        placeholderText: qsTr("Product name")
        text: nameFieldRoot.host.line.productName
        onTextEdited: nameFieldRoot.host.form.setLineName(nameFieldRoot.host.lineIndex, text)
    }

    ColumnLayout {
        width: parent.width
        spacing: 0
        ColumnLayout {
            Layout.fillWidth: true
            visible: !editor.compact
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                spacing: 20
                Label {
                    textFormat: Text.PlainText
                    objectName: "lineTitle"
                    visible: editor.hasStock
                    Layout.fillWidth: true
                    text: editor.title
                    font.bold: true
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                }
                ColumnLayout {
                    visible: !editor.hasStock
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    RowLayout {
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: qsTr("Name")
                            font.bold: true
                        }
                        BranchLabel {
                            host: editor as OrderProductEmptyWidget
                            objectName: "lineBranchLabelPhone"
                            wide: false
                        }
                    }
                    NameField { host: editor as OrderProductEmptyWidget; Layout.fillWidth: true }
                }
                ColumnLayout {
                    visible: !editor.hasStock
                    Layout.preferredWidth: 2
                    Layout.fillWidth: true
                    Label { text: qsTr("Stock"); font.bold: true }
                    StockStepper { host: editor as OrderProductEmptyWidget; Layout.fillWidth: true }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                visible: editor.open
                spacing: 20
                ColumnLayout {
                    visible: !editor.hasStock || editor.canEditPrice
                    Layout.fillWidth: true
                    Layout.preferredWidth: 3
                    Label { text: qsTr("Unit Price"); font.bold: true }
                    PriceStepper { host: editor as OrderProductEmptyWidget; Layout.fillWidth: true }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 2
                    Label { text: qsTr("Quantity"); font.bold: true }
                    QuantityStepper { host: editor as OrderProductEmptyWidget; Layout.fillWidth: true }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    textFormat: Text.PlainText
                    objectName: "lineQuantityPrice"
                    text: editor.line.quantity + " x " + editor.price(editor.line.price)
                }
                Item { Layout.fillWidth: true }
                Label {
                    textFormat: Text.PlainText
                    objectName: "lineTotal"
                    text: editor.price(editor.line.totalPrice)
                    font.bold: true
                }
                Button {
                    objectName: "removeLine"
                    visible: editor.open
                    flat: true
                    text: qsTr("Remove")
                    Material.foreground: Material.Red
                    onClicked: editor.form.removeLine(editor.lineIndex)
                }
            }
            MenuSeparator { Layout.fillWidth: true }
        }

        // Tablet and desktop: one row under the column titles.
        RowLayout {
            id: compactRow
            objectName: "compactRow"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            visible: editor.compact
            spacing: 8
            // The widths of the wide header's column titles above.
            readonly property real unit: OrderColumns.unit(editor.availableWidth - 24, editor.open)

            Item {
                objectName: "stockCell"
                Layout.preferredWidth: OrderColumns.stock
                Layout.minimumWidth: OrderColumns.stock
                Layout.maximumWidth: OrderColumns.stock
                implicitHeight: 35
                StockStepper {
                    host: editor as OrderProductEmptyWidget
                    anchors.fill: parent
                    compact: true
                    visible: !editor.hasStock
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "stockCaption"
                    anchors.centerIn: parent
                    visible: editor.hasStock
                    text: editor.hasStock ? editor.form.stockCaptionOf(editor.line) : ""
                }
            }
            Item {
                objectName: "quantityCell"
                Layout.preferredWidth: OrderColumns.quantity
                Layout.minimumWidth: OrderColumns.quantity
                Layout.maximumWidth: OrderColumns.quantity
                implicitHeight: 35
                QuantityStepper {
                    host: editor as OrderProductEmptyWidget
                    anchors.fill: parent
                    compact: true
                    visible: editor.open
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: !editor.open
                    text: String(editor.line.quantity)
                }
            }
            RowLayout {
                objectName: "descriptionCell"
                Layout.preferredWidth: 2 * compactRow.unit
                Layout.minimumWidth: 2 * compactRow.unit
                Layout.maximumWidth: 2 * compactRow.unit
                spacing: 4
                BranchLabel { host: editor as OrderProductEmptyWidget }
                NameField {
                    host: editor as OrderProductEmptyWidget
                    Layout.fillWidth: true
                    visible: !editor.hasStock
                }
                Label {
                    textFormat: Text.PlainText
                    Layout.fillWidth: true
                    visible: editor.hasStock
                    text: editor.title
                    elide: Text.ElideRight
                }
            }
            Item {
                objectName: "priceCell"
                Layout.preferredWidth: compactRow.unit
                Layout.minimumWidth: compactRow.unit
                Layout.maximumWidth: compactRow.unit
                implicitHeight: 35
                PriceStepper {
                    host: editor as OrderProductEmptyWidget
                    anchors.fill: parent
                    compact: true
                    visible: editor.canEditPrice && editor.open
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.centerIn: parent
                    visible: !(editor.canEditPrice && editor.open)
                    text: Helpers.formatPrice("", editor.line.price)
                }
            }
            Label {
                textFormat: Text.PlainText
                objectName: "totalCell"
                Layout.preferredWidth: compactRow.unit
                Layout.minimumWidth: compactRow.unit
                Layout.maximumWidth: compactRow.unit
                horizontalAlignment: Text.AlignHCenter
                font.bold: true
                text: Helpers.formatPrice("", editor.line.totalPrice)
            }
            ToolButton {
                objectName: "actionCell"
                Layout.preferredWidth: OrderColumns.action
                Layout.minimumWidth: OrderColumns.action
                Layout.maximumWidth: OrderColumns.action
                visible: editor.open
                text: "\u{1F5D1}"
                Accessible.name: qsTr("Remove")
                Material.foreground: Material.Red
                onClicked: editor.form.removeLine(editor.lineIndex)
            }
        }
    }
}
