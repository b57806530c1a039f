pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Deliveries
import Quorvel.Returns
import Quorvel.Widgets

// The wide delivery list: on the left, in a card, the search row, the
// shop's delivery counters, the active filters and the statistics; on the
// right the paged delivery table with its count, exports and a menu per
// row. The search is the table's term once submitted; the filters are the
// list's, and the table reads its first page again whenever the list
// changes.
Item {
    id: desktop
    objectName: "deliveriesDesktop"

    required property int shopId

    signal filterAsked()
    signal exportAsked()

    function reload() {
        deliveries.reload()
    }
    function runRowAction(row: int, entry: var) {
        const action = String(entry.action)
        if (action === "next" || action === "cancel") {
            confirm.row = row
            confirm.action = action
            confirm.question = String(entry.question)
            confirm.actionText = action === "next" ? String(entry.text) : qsTr("Cancel")
            confirm.open()
        } else if (action === "print") {
            printer.delivery = deliveries.rowDelivery(row)
            printer.open()
        } else if (action === "share") {
            sharePopup.link = deliveries.rowShareLink(row)
            sharePopup.open()
        } else {
            deliveries.runAction(row, action)
        }
    }
    function showLines(row: int) {
        linesSheet.row = row
        linesSheet.record = deliveries.rowDelivery(row)
        linesSheet.lines = deliveries.rowLines(row)
        linesSheet.open()
    }

    DeliveryTableModel {
        id: deliveries
        objectName: "deliveriesTableModel"
        shopId: desktop.shopId
        searchText: search.text
    }

    // After the first frame: the table reads its first page.
    Timer {
        interval: 0
        running: true
        onTriggered: deliveries.reload()
    }
    Connections {
        target: DeliveryController
        function onListChanged() {
            deliveries.reload()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 20

        Pane {
            objectName: "deliveriesPanel"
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
                        objectName: "deliveriesDesktopSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search...")
                        onAccepted: deliveries.reload()
                    }
                    ToolButton {
                        objectName: "deliveriesDesktopClear"
                        visible: search.text.length > 0
                        text: "\u2715"
                        Accessible.name: qsTr("Clear")
                        onClicked: {
                            search.clear()
                            deliveries.reload()
                        }
                    }
                    ScanButton {
                        objectName: "deliveriesDesktopScan"
                    }
                    ToolButton {
                        objectName: "deliveriesDesktopFilterButton"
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

                        ShopDeliveryDashboardCards {
                            objectName: "deliveriesDesktopFigures"
                            Layout.fillWidth: true
                            onTapped: value => DeliveryController.showTab(value, desktop.shopId)
                        }
                        DeliveryPlacesCard {
                            objectName: "deliveriesDesktopCities"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 86
                            kind: "cities"
                            shopId: desktop.shopId
                            onToggled: desktop.reload()
                        }
                        DeliveryPlacesCard {
                            objectName: "deliveriesDesktopQuarters"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 86
                            kind: "quarters"
                            shopId: desktop.shopId
                            onToggled: desktop.reload()
                        }
                        ChipRow {
                            Layout.fillWidth: true
                            namePrefix: "deliveryDesktopChip"
                            values: DeliveryController.chips
                            onRemoved: (kind, index) => {
                                DeliveryController.removeChip(kind, index)
                                DeliveryController.start(desktop.shopId)
                            }
                        }
                        WorkflowStatistics {
                            objectName: "deliveriesDesktopStatistics"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 250
                            visible: desktop.shopId >= 1
                            charts: DeliveryController.charts
                            shopId: desktop.shopId
                            source: DeliveryController
                        }
                    }
                }
            }
        }

        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: desktop.width >= 1200 ? 11 : 8
            // The table scrolls and clips: on a narrow window it takes its
            // share and no more.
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
                    objectName: "deliveriesDesktopCount"
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": deliveries.currentPage, "total": deliveries.total })
                }
                ToolButton {
                    objectName: "deliveriesDesktopExport"
                    text: "\u21C5 " + qsTr("Export")
                    Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                    onClicked: desktop.exportAsked()
                }
            }

            PagedTable {
                objectName: "deliveriesTable"
                Layout.minimumWidth: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: deliveries.table
                columnWidth: 150
                cellDelegates: ({
                    "act": actCell,
                    "receiver": receiverCell,
                    "status": statusCell,
                    "payment_method": logosCell
                })
            }
        }
    }

    // The cells the table draws for this page.
    Component {
        id: actCell
        MenuCountCell {
            onMenuAsked: row => rowMenu.openFor(row, deliveries.rowActions(row))
            onCountTapped: row => desktop.showLines(row)
        }
    }
    Component {
        id: receiverCell
        PersonCell {
            onPhotoTapped: row => deliveries.toggleReceiver(row)
        }
    }
    Component {
        id: statusCell
        StatusChipCell {}
    }
    Component {
        id: logosCell
        LogosCell {}
    }

    // The row menu: what the delivery of the row and the member's rights
    // allow, made when it opens.
    RowMenu {
        id: rowMenu
        objectName: "deliveryRowMenu"
        onChosen: (row, entry) => desktop.runRowAction(row, entry)
    }

    WorkflowConfirm {
        id: confirm
        objectName: "deliveryRowConfirm"
        property int row: -1
        property string action: ""
        onConfirmed: deliveries.runAction(confirm.row, confirm.action)
    }

    SharePopup {
        id: sharePopup
        objectName: "deliverySharePopup"
    }

    // The print sheet of the delivery whose "Print" was chosen. Its own
    // button is not drawn; it stays visible, as a hidden item shows no sheet.
    PrintDelivery {
        id: printer
        objectName: "deliveryRowPrint"
        delivery: deliveries.rowDelivery(-1)
        width: 0
        height: 0
        opacity: 0
    }

    // The lines of a row: a header with the reference and the date, which
    // opens the delivery, then each line's title and quantity.
    BottomSheet {
        id: linesSheet
        objectName: "deliveryLinesSheet"
        property int row: -1
        property delivery record
        property var lines: []
        showTop: false
        initialChildSize: 0.7
        content: Component {
            ColumnLayout {
                spacing: 4
                RowLayout {
                    objectName: "deliveryLinesHeader"
                    visible: linesSheet.lines.length > 0
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 12
                    Label {
                        textFormat: Text.PlainText
                        Layout.fillWidth: true
                        text: "#" + linesSheet.record.reference
                        font.bold: true
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: deliveries.rowDate(linesSheet.row)
                        font.pointSize: 12
                        color: "grey"
                    }
                    TapHandler {
                        onTapped: {
                            linesSheet.close()
                            deliveries.runAction(linesSheet.row, "view")
                        }
                    }
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 4
                    // Empty, it takes no spacing, as the items it holds took none.
                    visible: children.length > 1
                    Repeater {
                        model: linesSheet.lines
                        delegate: ColumnLayout {
                            id: line
                            required property deliveryProduct modelData
                            required property int index
                            x: 12
                            width: parent ? parent.width - 24 : 0
                            RowLayout {
                                Layout.fillWidth: true
                                Label {
                                    textFormat: Text.PlainText
                                    Layout.fillWidth: true
                                    text: line.modelData.getTitle()
                                    elide: Text.ElideRight
                                }
                                Label {
                                    textFormat: Text.PlainText
                                    text: String(DeliveryController.quantityAt(linesSheet.record, line.index))
                                }
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                height: 1
                                color: "#E0E0E0"
                            }
                        }
                    }
                }
            }
        }
    }
}
