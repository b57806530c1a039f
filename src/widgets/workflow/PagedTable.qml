pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel

// The view of a paged table: a header row whose taps cycle the sort, the
// leading columns held in place while the others scroll sideways, the rows
// of the current page, and a footer with the page size and the page
// buttons.
ColumnLayout {
    id: table

    required property PagedTableModel model
    property int columnWidth: 140
    readonly property int headerHeight: 40

    signal rowClicked(int row)

    spacing: 0

    function sizeIndex(): int {
        const sizes = table.model.pageSizes
        for (let i = 0; i < sizes.length; ++i) {
            if (sizes[i] === table.model.pageSize)
                return i
        }
        return 0
    }
    function sortMark(column: int): string {
        if (table.model.sortColumn !== column)
            return ""
        return table.model.sortOrder === PagedTableModel.Ascending ? " \u25B2" : " \u25BC"
    }

    HorizontalHeaderView {
        id: header
        objectName: "tableHeader"
        Layout.fillWidth: true
        // The header's implicit height follows its content height, which is
        // still 0 when a page lays the table out before the header has its
        // cells, and the row then never shows: its height is given.
        Layout.minimumHeight: table.headerHeight
        Layout.preferredHeight: table.headerHeight
        syncView: body
        clip: true
        delegate: ItemDelegate {
            id: headerCell
            required property int index
            objectName: "tableHeader_" + index
            implicitWidth: table.columnWidth
            implicitHeight: table.headerHeight
            text: table.model.columnTitle(index) + table.sortMark(index)
            font.bold: true
            enabled: table.model.columnSortable(index)
            onClicked: table.model.cycleSort(index)
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 120

        component Cell: Rectangle {
            id: cell
            required property int row
            required property string display
            implicitWidth: table.columnWidth
            implicitHeight: 36
            color: row % 2 ? "#FFF7F7F7" : "#FFFFFFFF"
            Label {
                anchors.fill: parent
                anchors.leftMargin: 8
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: cell.display
            }
            TapHandler {
                onTapped: table.rowClicked(cell.row)
            }
        }

        TableView {
            id: body
            objectName: "tableBody"
            anchors.fill: parent
            clip: true
            model: table.model
            columnWidthProvider: function (column) { return table.columnWidth }
            delegate: Cell {}
        }
        // The leading columns, drawn again over the scrolling ones and kept
        // in place; they follow the body's rows.
        TableView {
            id: frozenBody
            objectName: "tableFrozen"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            width: table.model.frozenColumns * table.columnWidth
            visible: table.model.frozenColumns > 0
            clip: true
            interactive: false
            syncView: body
            syncDirection: Qt.Vertical
            model: table.model
            columnWidthProvider: function (column) {
                return column < table.model.frozenColumns ? table.columnWidth : 0
            }
            delegate: Cell {}
        }
        BusyIndicator {
            anchors.centerIn: parent
            running: table.model.loading
            visible: running
        }
        Label {
            anchors.centerIn: parent
            objectName: "tableError"
            visible: table.model.error.length > 0 && !table.model.loading
            text: qsTr("An unknown error occurred. Please try again.")
        }
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.margins: 8
        Label {
            text: qsTr("Rows per page")
        }
        ComboBox {
            objectName: "tablePageSize"
            model: table.model.pageSizes
            currentIndex: table.sizeIndex()
            onActivated: index => table.model.pageSize = table.model.pageSizes[index]
        }
        Item {
            Layout.fillWidth: true
        }
        Label {
            objectName: "tablePage"
            text: String(table.model.pageNumber)
        }
        ToolButton {
            objectName: "tablePrevious"
            text: "\u2039"
            enabled: table.model.hasPrevious && !table.model.loading
            onClicked: table.model.previousPage()
        }
        ToolButton {
            objectName: "tableNext"
            text: "\u203A"
            enabled: table.model.hasNext && !table.model.loading
            onClicked: table.model.nextPage()
        }
    }
}
