pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets
import QtQuick.Controls
import QtQuick.Controls.Material

// A searchable grid of records the caller already holds, whose cells the
// user ticks. Every change of the search text shows the records of `items`
// that `filter(record, text)` accepts, in their order; until the first
// search the grid shows `items` as they are, records the caller adds later
// included. A tap on a cell that the cell does not take ticks or unticks its
// record in `selected`, which starts as the caller's `selectedItems` and
// starts again from it when the caller gives a selection of another length.
// The cells are made by `itemBuilder` with `modelData`, `index` and
// `selected`.
DismissKeyboard {
    id: gridWidget
    objectName: "filterGridsWidget"

    // (record, text) -> whether the record shows; by default a record whose
    // title holds the text, whatever the case.
    property var filter: (record, text) => String(record.title).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
    property var items: []
    property var selectedItems: []
    property Component itemBuilder: null
    property string searchLabel: qsTr("Search...")
    // Kept for the callers; the grid has no apply button.
    property string applyButtonLabel: qsTr("Submit")
    property real listHeight: 600
    property int crossAxisCount: 2

    property var selected: []
    property string term: ""
    property bool searched: false
    property var found: []
    readonly property var visibleItems: searched ? found : (items || [])

    implicitWidth: 390
    implicitHeight: column.implicitHeight

    function sameRecord(a, b) {
        return a === b || (a !== null && b !== null && typeof a === "object" && a.id !== undefined && a.id === b.id)
    }
    function isSelected(record) {
        return selected.some(r => sameRecord(r, record))
    }
    function toggle(record) {
        const at = selected.findIndex(r => sameRecord(r, record))
        const next = selected.slice()
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(record)
        selected = next
    }
    function search(text) {
        term = text
        found = (items || []).filter(r => filter(r, text))
        searched = true
    }

    property int knownSelection: -1
    onSelectedItemsChanged: {
        const length = (selectedItems || []).length
        if (knownSelection >= 0 && length !== knownSelection) {
            selected = (selectedItems || []).slice()
            searched = false
        }
        knownSelection = length
    }
    Component.onCompleted: {
        selected = (selectedItems || []).slice()
        knownSelection = selected.length
    }

    Column {
        id: column
        width: gridWidget.width

        TextField {
            objectName: "filterGridSearch"
            x: 12
            width: parent.width - 24
            placeholderText: gridWidget.searchLabel
            onTextChanged: gridWidget.search(text)
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Material.dividerColor
        }
        GridView {
            id: cells
            objectName: "filterGrid"
            x: 12
            width: parent.width - 24
            height: gridWidget.listHeight
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: gridWidget.visibleItems
            cellWidth: width / Math.max(1, gridWidget.crossAxisCount)
            // The cells take the height of the tallest one made so far.
            property real tallest: 0
            cellHeight: tallest > 0 ? tallest : 120
            delegate: Item {
                id: cell
                required property var modelData
                required property int index
                readonly property bool ticked: gridWidget.isSelected(modelData)
                width: cells.cellWidth
                height: cells.cellHeight
                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.CheckBox
                    // The record's title, as the search reads it.
                    Accessible.name: String(cell.modelData.title)
                    Accessible.checked: cell.ticked
                    onClicked: gridWidget.toggle(cell.modelData)
                }
                Item {
                    id: holder
                    width: parent.width
                    height: childrenRect.height
                    Component.onCompleted: {
                        if (!gridWidget.itemBuilder)
                            return
                        const built = gridWidget.itemBuilder.createObject(holder, {
                            modelData: cell.modelData,
                            index: cell.index,
                            selected: cell.ticked
                        })
                        if (!built)
                            return
                        built.width = Qt.binding(() => holder.width)
                        built.selected = Qt.binding(() => cell.ticked)
                        cells.tallest = Math.max(cells.tallest, built.height, built.implicitHeight)
                    }
                }
            }
            ScrollBar.vertical: ScrollBar {}
        }
    }
}
