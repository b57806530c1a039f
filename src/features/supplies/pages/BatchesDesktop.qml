pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Core
import Quorvel.Controllers
import Quorvel.Records
import Quorvel.Supplies
import Quorvel.Returns
import Quorvel.Widgets

// The wide supply list: on the left, in a card, the search row, the
// shop's supply figures, the active filters and the statistics; on the
// right the paged supply table with its count, exports and a menu per
// row. The search is the table's term once submitted; the filters are the
// list's, and the table reads its first page again whenever the list
// changes.
Item {
    id: desktop
    objectName: "batchesDesktop"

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
            sharePopup.link = batches.rowShareLink(row)
            sharePopup.open()
        } else {
            batches.runAction(row, action)
        }
    }
    function showLines(row: int) {
        linesSheet.record = batches.rowBatch(row)
        linesSheet.lines = batches.rowLines(row)
        linesSheet.open()
    }

    BatchTableModel {
        id: batches
        objectName: "batchesTableModel"
        shopId: desktop.shopId
        searchText: search.text
    }

    Timer {
        interval: 0
        running: true
        onTriggered: batches.reload()
    }
    Connections {
        target: BatchController
        function onListChanged() {
            batches.reload()
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 20

        Pane {
            objectName: "batchesPanel"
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
                        objectName: "batchesDesktopSearch"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search...")
                        onAccepted: batches.reload()
                    }
                    ToolButton {
                        objectName: "batchesDesktopClear"
                        visible: search.text.length > 0
                        text: "\u2715"
                        Accessible.name: qsTr("Clear")
                        onClicked: {
                            search.clear()
                            batches.reload()
                        }
                    }
                    ScanButton {
                        objectName: "batchesDesktopScan"
                    }
                    ToolButton {
                        objectName: "batchesDesktopFilterButton"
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

                        ShopBatchDashboardCards {
                            objectName: "batchesDesktopFigures"
                            Layout.fillWidth: true
                        }
                        ChipRow {
                            Layout.fillWidth: true
                            namePrefix: "batchDesktopChip"
                            values: BatchController.chips
                            onRemoved: (kind, index) => {
                                BatchController.removeChip(kind, index)
                                batches.reload()
                            }
                        }
                        WorkflowStatistics {
                            objectName: "batchesDesktopStatistics"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 250
                            visible: desktop.shopId >= 1
                            charts: BatchController.tabs()
                            shopId: desktop.shopId
                            source: BatchController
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
                    objectName: "batchesDesktopCount"
                    text: Translator.fillText(qsTr("Total: @count/@total"),
                                              { "count": batches.currentPage, "total": batches.total })
                }
                ToolButton {
                    objectName: "batchesDesktopExport"
                    text: "\u21C5 " + qsTr("Export")
                    Material.foreground: Themes.ink(Material.color(Material.Blue), Material.theme === Material.Dark)
                    onClicked: desktop.exportAsked()
                }
            }

            PagedTable {
                objectName: "batchesTable"
                Layout.minimumWidth: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                model: batches.table
                columnWidth: 150
                cellDelegates: ({
                    "act": actCell,
                                        "status": statusCell
                })
            }
        }
    }

    Component {
        id: actCell
        MenuCountCell {
            onMenuAsked: row => rowMenu.openFor(row, batches.rowActions(row))
            onCountTapped: row => desktop.showLines(row)
        }
    }
    Component {
        id: statusCell
        StatusChipCell {}
    }

    RowMenu {
        id: rowMenu
        objectName: "batchRowMenu"
        onChosen: (row, entry) => desktop.runRowAction(row, entry)
    }

    WorkflowConfirm {
        id: confirm
        objectName: "batchRowConfirm"
        property int row: -1
        property string action: ""
        onConfirmed: batches.runAction(confirm.row, confirm.action)
    }

    SharePopup {
        id: sharePopup
        objectName: "batchSharePopup"
    }

    BottomSheet {
        id: linesSheet
        objectName: "batchLinesSheet"
        property batch record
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
                            required property batchProduct modelData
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
                                text: BatchController.lineText(linesSheet.record, line.modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}
