pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Quorvel.Controllers
import Quorvel.Widgets

// The view of a paged table: a header row whose taps cycle the sort, the
// leading columns held in place while the others scroll sideways, the rows
// of the current page, and a footer with refresh, the page size and the
// page buttons. A cell shows its text unless the page gives a component for
// its column in `cellDelegates` (column key to a component whose root is a
// `TableCell`); the selection column draws check boxes, with one in its
// header that selects or clears every row. While `editable`, a double
// tap on a cell of an editable column opens it for a text, saved by the
// model on Enter (an empty text cell shows "-").
ColumnLayout {
    id: table

    required property PagedTableModel model
    property int columnWidth: 140
    property var cellDelegates: ({})
    property bool editable: false
    readonly property int headerHeight: 40
    readonly property int rowHeight: 44
    // The rows under the look's text: its card, every other row a shade
    // towards the text, a chosen one towards the blue.
    readonly property var look: Themes.look(table.Material.theme === Material.Dark)
    readonly property color rowColor: table.look.card
    readonly property color otherRowColor: Qt.tint(table.look.card, Qt.rgba(table.look.text.r, table.look.text.g, table.look.text.b, 0.03))
    readonly property color chosenRowColor: Qt.tint(table.look.card,
        Qt.rgba(table.look.primaryText.r, table.look.primaryText.g, table.look.primaryText.b, 0.12))

    spacing: 0

    function sizeIndex(): int {
        const sizes = table.model.pageSizes
        for (let i = 0; i < sizes.length; ++i) {
            if (sizes[i] === table.model.pageSize)
                return i
        }
        return 0
    }
    function givenWidth(column: int): int {
        const own = table.model.columnWidth(column)
        return own > 0 ? own : table.columnWidth
    }
    // The columns' own widths, narrowed together by up to 15 % where the
    // table is narrower than they, so that the view's edge falls between
    // two columns at rest: the column there (the purchases' Status beside a
    // wide window's panel) shows whole rather than cut in the middle of its
    // word, and the next ones are a sideways scroll away.
    readonly property real fit: {
        const shown = body.width
        let sum = 0
        let fit = 1
        for (let i = 0; i < table.model.columnCount(); ++i) {
            sum += table.givenWidth(i)
            if (sum > shown && sum * 0.85 <= shown)
                fit = shown / sum
        }
        return sum > shown && shown > 0 ? fit : 1
    }
    onFitChanged: {
        header.forceLayout()
        body.forceLayout()
        frozenBody.forceLayout()
    }
    function widthOf(column: int): int {
        return Math.floor(table.givenWidth(column) * table.fit)
    }
    function frozenWidth(): int {
        let width = 0
        for (let i = 0; i < table.model.frozenColumns; ++i)
            width += table.widthOf(i)
        return width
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
            readonly property bool selection: table.model.columnKey(index) === "_select"
            objectName: "tableHeader_" + index
            implicitWidth: table.widthOf(index)
            implicitHeight: table.headerHeight
            text: headerCell.selection ? "" : table.model.columnTitle(index) + table.sortMark(index)
            Accessible.name: headerCell.selection ? qsTr("Select all") : text
            font.bold: true
            // A title longer than its column ("Total de la commande") goes
            // on two lines of the header row rather than being cut: the row's
            // whole height is theirs.
            topPadding: 0
            bottomPadding: 0
            contentItem: Label {
                textFormat: Text.PlainText
                text: headerCell.text
                font: headerCell.font
                color: headerCell.enabled ? headerCell.Material.foreground : headerCell.Material.hintTextColor
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                // A single word longer than its column shrinks a little.
                fontSizeMode: Text.Fit
                minimumPixelSize: 10
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
            }
            // A column that does not sort keeps its title as dark as the others.
            onClicked: {
                if (!headerCell.selection && table.model.columnSortable(index))
                    table.model.cycleSort(index)
            }
            CheckBox {
                objectName: "tableSelectAll"
                Accessible.name: qsTr("Select all")
                visible: headerCell.selection
                anchors.centerIn: parent
                checked: table.model.allSelected
                onClicked: table.model.setAllSelected(checked)
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 120

        component Cell: Rectangle {
            id: cell
            required property int row
            required property int column
            required property string display
            required property string key
            required property var value
            required property bool selected
            required property bool frozen
            // The leading columns are drawn twice: in the body, under the
            // view that holds them in place, they stay blank and take no taps.
            property bool inFrozenView: false
            readonly property bool shown: cell.inFrozenView || !cell.frozen
            readonly property Component own: table.cellDelegates[cell.key] || null
            readonly property bool editable: cell.shown && cell.own === null && table.editable
                                             && table.model.columnEditable(cell.column)
            objectName: "tableCell_" + cell.row + "_" + cell.key
            // Its column and what it holds: an empty editable cell shows a dash.
            Accessible.role: Accessible.Cell
            Accessible.name: table.model.columnTitle(cell.column) + (cell.display.length > 0 ? ", " + cell.display : "")
            implicitWidth: table.widthOf(cell.column)
            implicitHeight: table.rowHeight
            color: cell.selected ? table.chosenRowColor : cell.row % 2 ? table.otherRowColor : table.rowColor
            Label {
                textFormat: Text.PlainText
                visible: cell.shown && cell.own === null && cell.key !== "_select"
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 4
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: cell.display.length === 0 && table.model.columnEditable(cell.column) ? "-" : cell.display
            }
            TextField {
                id: editor
                objectName: "tableEditor_" + cell.row + "_" + cell.key
                visible: false
                anchors.fill: parent
                anchors.margins: 2
                font.pixelSize: 13
                topPadding: 2
                bottomPadding: 2
                onAccepted: {
                    editor.visible = false
                    table.model.editCell(cell.row, cell.column, editor.text)
                }
                onActiveFocusChanged: {
                    if (!editor.activeFocus)
                        editor.visible = false
                }
            }
            CheckBox {
                objectName: "tableSelect_" + cell.row
                Accessible.name: qsTr("Select row @number").replace("@number", cell.row + 1)
                visible: cell.shown && cell.key === "_select"
                anchors.centerIn: parent
                checked: cell.selected
                onClicked: table.model.setRowSelected(cell.row, checked)
            }
            // A plain cell takes no press; an editable one opens its editor
            // on a double tap.
            TapHandler {
                enabled: cell.shown && cell.own === null && cell.key !== "_select" && cell.editable
                onDoubleTapped: {
                    if (!cell.editable)
                        return
                    editor.text = cell.display
                    editor.visible = true
                    editor.forceActiveFocus()
                }
            }
            BoundLoader {
                id: ownCell
                anchors.fill: parent
                active: cell.shown && cell.own !== null
                sourceComponent: cell.own
            }
            Binding {
                target: ownCell.item
                property: "row"
                value: cell.row
                when: ownCell.status === Loader.Ready
            }
            Binding {
                target: ownCell.item
                property: "key"
                value: cell.key
                when: ownCell.status === Loader.Ready
            }
            Binding {
                target: ownCell.item
                property: "display"
                value: cell.display
                when: ownCell.status === Loader.Ready
            }
            Binding {
                target: ownCell.item
                property: "value"
                value: cell.value
                when: ownCell.status === Loader.Ready
            }
            Binding {
                target: ownCell.item
                property: "selected"
                value: cell.selected
                when: ownCell.status === Loader.Ready
            }
        }

        TableView {
            id: body
            objectName: "tableBody"
            anchors.fill: parent
            clip: true
            model: table.model
            // A cell is drawn for one column: reused in another, a page's cell
            // would see that column's values.
            reuseItems: false
            columnWidthProvider: function (column) { return table.widthOf(column) }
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
            width: Math.min(table.frozenWidth(), parent.width)
            visible: table.model.frozenColumns > 0
            clip: true
            interactive: false
            syncView: body
            syncDirection: Qt.Vertical
            model: table.model
            reuseItems: false
            columnWidthProvider: function (column) {
                return column < table.model.frozenColumns ? table.widthOf(column) : 0
            }
            delegate: Cell {
                inFrozenView: true
            }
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
        ToolButton {
            objectName: "tableRefresh"
            text: "\u21BB"
            Accessible.name: qsTr("Refresh")
            font.pixelSize: 18
            enabled: !table.model.loading
            onClicked: table.model.refresh()
        }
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
            textFormat: Text.PlainText
            objectName: "tablePage"
            text: String(table.model.pageNumber)
        }
        ToolButton {
            objectName: "tablePrevious"
            text: "\u2039"
            Accessible.name: qsTr("Previous page")
            enabled: table.model.hasPrevious && !table.model.loading
            onClicked: table.model.previousPage()
        }
        ToolButton {
            objectName: "tableNext"
            text: "\u203A"
            Accessible.name: qsTr("Next page")
            enabled: table.model.hasNext && !table.model.loading
            onClicked: table.model.nextPage()
        }
    }
}
