pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Purchases
import Quorvel.Returns
import Quorvel.Widgets

// The wide purchase list: on the left, in a card, the search row, the
// shop's purchase figures, the active filters and the statistics; on the
// right the paged purchase table with its count, exports and a menu per
// row. The search is the table's term once submitted; the filters are the
// list's, and the table reads its first page again whenever the list
// changes.
Item {
    id: desktop
    objectName: "purchasesDesktop"

    required property int shopId

    signal filterAsked()
    signal exportAsked()

    function runRowAction(row: int, entry: var) {
        const action = String(entry.action)
        if (action === "next" || action === "cancel") {
            confirm.row = row
            confirm.action = action
            confirm.question = String(entry.question)
            confirm.actionText = action === "next" ? String(entry.text) : qsTr("Confirm")
            confirm.open()
        } else if (action === "share") {
            sharePopup.link = purchases.rowShareLink(row)
            sharePopup.open()
        } else {
            purchases.runAction(row, action)
        }
    }
    function showSupplies(row: int) {
        suppliesSheet.supplies = purchases.rowSupplies(row)
        suppliesSheet.open()
    }
    function askSupply(kind: string, record: batch) {
        supplyConfirm.kind = kind
        supplyConfirm.record = record
        supplyConfirm.question = kind === "step" ? BatchController.stepQuestion(record)
                                                 : qsTr("Are you sure to cancel the supply?")
        supplyConfirm.actionText = kind === "step" ? BatchController.stepText(record) : qsTr("Confirm")
        supplyConfirm.open()
    }
    function showLines(row: int) {
        linesSheet.record = purchases.rowPurchase(row)
        linesSheet.lines = purchases.rowLines(row)
        linesSheet.open()
    }

    PurchaseTableModel {
        id: purchases
        objectName: "purchasesTableModel"
        shopId: desktop.shopId
        searchText: search.text
    }

    Timer {
        interval: 0
        running: true
        onTriggered: purchases.reload()
    }
    Connections {
        target: PurchaseController
        function onListChanged() {
            purchases.reload()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 20

        Pane {
            objectName: "purchasesPanel"
            Layout.fillHeight: true
            Layout.preferredWidth: 4
            Layout.minimumWidth: 0
            Layout.fillWidth: true
            clip: true
            padding: 8
            background: Rectangle {
                radius: 4
                color: Material.dialogColor
                border.color: "#E0E0E0"
            }

            ColumnLayout {
                anchors.fill: parent
                spacing: 8

                RowLayout {
                    Layout.fillWidth: true
                    TextField {
                        id: search
                        objectName: "purchasesDesktopSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search...")
                        onAccepted: purchases.reload()
                    }
                    ToolButton {
                        objectName: "purchasesDesktopClear"
                        visible: search.text.length > 0
                        text: "\u2715"
                        Accessible.name: qsTr("Clear")
                        onClicked: {
                            search.clear()
                            purchases.reload()
                        }
                    }
                    ScanButton {
                        objectName: "purchasesDesktopScan"
                    }
                    ToolButton {
                        objectName: "purchasesDesktopFilterButton"
                        text: "\u2637"
                        Accessible.name: qsTr("Filter")
                        font.pixelSize: 20
                        onClicked: desktop.filterAsked()
                    }
                }

                ScrollView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    contentWidth: availableWidth

                    ColumnLayout {
                        width: parent.width
                        spacing: 12

                        ShopPurchaseDashboardCards {
                            objectName: "purchasesDesktopFigures"
                            Layout.fillWidth: true
                        }
                        ChipRow {
                            Layout.fillWidth: true
                            namePrefix: "purchaseDesktopChip"
                            values: PurchaseController.chips
                            onRemoved: (kind, index) => {
                                PurchaseController.removeChip(kind, index)
                                purchases.reload()
                            }
                        }
                        WorkflowStatistics {
                            objectName: "purchasesDesktopStatistics"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 250
                            visible: desktop.shopId >= 1
                            charts: PurchaseController.tabs()
                            shopId: desktop.shopId
                            source: PurchaseController
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: desktop.width >= 1200 ? 11 : 8
            Layout.minimumWidth: 0
            clip: true
            spacing: 4

            RowLayout {
                Layout.fillWidth: true
                Item {
                    Layout.fillWidth: true
                }
                Label {
                    textFormat: Text.PlainText
                    objectName: "purchasesDesktopCount"
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": purchases.currentPage, "total": purchases.total })
                }
                ToolButton {
                    objectName: "purchasesDesktopExport"
                    text: "\u21C5 " + qsTr("Export")
                    Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                    onClicked: desktop.exportAsked()
                }
            }

            PagedTable {
                objectName: "purchasesTable"
                Layout.minimumWidth: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: purchases.table
                columnWidth: 150
                cellDelegates: ({
                    "act": actCell,
                    "supplier": supplierCell,
                    "supplies": suppliesCell,
                    "status": statusCell
                })
            }
        }
    }

    Component {
        id: actCell
        MenuCountCell {
            onMenuAsked: row => rowMenu.openFor(row, purchases.rowActions(row))
            onCountTapped: row => desktop.showLines(row)
        }
    }
    // The supplies received against the purchase, and a new one while it
    // is validated and the member may take supplies in.
    Component {
        id: suppliesCell
        MenuCountCell {
            menuName: "suppliesMenuButton_"
            countName: "rowSupplies_"
            menuShown: purchases.supplyActions(row).length > 0
            onMenuAsked: row => rowMenu.openFor(row, purchases.supplyActions(row))
            onCountTapped: row => desktop.showSupplies(row)
        }
    }
    Component {
        id: supplierCell
        PersonCell {
            onPhotoTapped: row => purchases.toggleSupplier(row)
        }
    }
    Component {
        id: statusCell
        StatusChipCell {}
    }

    RowMenu {
        id: rowMenu
        objectName: "purchaseRowMenu"
        onChosen: (row, entry) => desktop.runRowAction(row, entry)
    }

    WorkflowConfirm {
        id: confirm
        objectName: "purchaseRowConfirm"
        property int row: -1
        property string action: ""
        onConfirmed: purchases.runAction(confirm.row, confirm.action)
    }

    SharePopup {
        id: sharePopup
        objectName: "purchaseSharePopup"
    }

    BottomSheet {
        id: linesSheet
        objectName: "purchaseLinesSheet"
        property purchase record
        property var lines: []
        showTop: false
        initialChildSize: 0.7
        content: Component {
            ColumnLayout {
                spacing: 4
                Label {
                    textFormat: Text.PlainText
                    Layout.leftMargin: 12
                    text: "#" + linesSheet.record.reference
                    font.bold: true
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: linesSheet.lines
                        delegate: RowLayout {
                            id: line
                            required property purchaseProduct modelData
                            x: 12
                            width: parent ? parent.width - 24 : 0
                            Label {
                                textFormat: Text.PlainText
                                Layout.fillWidth: true
                                text: line.modelData.getTitle()
                                elide: Text.ElideRight
                            }
                            Label {
                                textFormat: Text.PlainText
                                text: PurchaseController.lineText(linesSheet.record, line.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    BottomSheet {
        id: suppliesSheet
        objectName: "purchaseSuppliesSheet"
        property var supplies: []
        showTop: false
        initialChildSize: 0.7
        content: Component {
            Column {
                spacing: 4
                Repeater {
                    model: suppliesSheet.supplies
                    // The supply card is of the supplies' module, which
                    // itself reads this one's: made from its file.
                    delegate: Loader {
                        id: supplyCard
                        required property batch modelData
                        required property int index
                        objectName: "purchaseSupplyCard_" + supplyCard.index
                        x: 8
                        width: parent ? parent.width - 16 : 0
                        Component.onCompleted: setSource("qrc:/Quorvel/Supplies/widgets/BatchShopWidget.qml",
                                                         { "record": supplyCard.modelData, "showItems": false })
                        Connections {
                            target: supplyCard.item
                            ignoreUnknownSignals: true
                            function onStepAsked(r) {
                                desktop.askSupply("step", r)
                            }
                            function onCancelAsked(r) {
                                desktop.askSupply("cancel", r)
                            }
                        }
                    }
                }
            }
        }
    }

    WorkflowConfirm {
        id: supplyConfirm
        objectName: "purchaseSupplyConfirm"
        property string kind: ""
        property batch record
        onConfirmed: {
            if (supplyConfirm.kind === "step")
                BatchController.action(supplyConfirm.record)
            else
                BatchController.cancel(supplyConfirm.record)
        }
    }
}
