pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A searchable multiple-choice list of records the caller already holds.
// Every change of the search text shows the records of `items` that
// `filter(record, text)` accepts, in their order. The rows are built by
// `itemBuilder`, a component made with the record as `modelData` and its
// place in the shown list as `index`; without one, a dense row is made of
// `itemLeadingBuilder` and `itemTextBuilder` (made the same way), marked when
// `isSelectedFilter(selected, record)` says so. A tap on a row that the row
// does not take ticks or unticks its record. The rows lie in a list area
// `listHeight` high.
//
// With an `applyAction(selection)`, a bar under the list offers "Clear all",
// "Select all" (every record, the hidden ones too) and the apply button with
// the number ticked. With `canScan`, the scan button opens the scanner page
// (and tells `scanRequested`); the code read, through `scanned(code)`, goes
// into the search box and ticks the first record it matches.
//
// `selected` and `visibleItems` are taken from the parameters once, when the
// list is first built: a caller that rebuilds with other lists does not reset
// them, and the caller's lists are never changed.
DismissKeyboard {
    id: list
    objectName: "filterListViewWidget"

    required property var filter
    property var items: []
    property real listHeight: 600
    property string searchLabel: "Search..."
    property var selectedItems: []
    property Component itemBuilder: null
    property Component itemLeadingBuilder: null
    property Component itemTextBuilder: null
    property var isSelectedFilter: null
    property var applyAction: null
    property string applyButtonLabel: qsTr("Submit")
    property bool canScan: false

    signal scanRequested()

    property var selected: []
    property var visibleItems: []
    property string term: ""

    implicitWidth: 300
    implicitHeight: column.implicitHeight

    function sameRecord(a, b) {
        return a === b || (a !== null && b !== null && typeof a === "object" && a.id !== undefined && a.id === b.id)
    }
    function indexIn(list, record) {
        for (let i = 0; i < list.length; ++i)
            if (sameRecord(list[i], record))
                return i
        return -1
    }
    function toggle(record) {
        const next = selected.slice()
        const at = indexIn(next, record)
        if (at >= 0)
            next.splice(at, 1)
        else
            next.push(record)
        selected = next
    }
    function clearAll() {
        selected = []
    }
    function selectAll() {
        selected = (items || []).slice()
    }
    function applySelection() {
        if (applyAction)
            applyAction.call(list, selected)
    }
    // The search box shows the code; the list is searched again only at the
    // next change typed in the box.
    property bool scanning: false
    function scanned(code) {
        if (code === undefined || code === null || code === "" || code === "-1")
            return
        scanning = true
        searchBox.text = code
        scanning = false
        term = code
        const all = items || []
        for (let i = 0; i < all.length; ++i) {
            if (filter(all[i], code)) {
                if (indexIn(selected, all[i]) < 0)
                    selected = selected.concat([all[i]])
                return
            }
        }
    }

    function search(text) {
        term = text
        const all = items || []
        const shown = []
        for (let i = 0; i < all.length; ++i) {
            if (filter(all[i], text))
                shown.push(all[i])
        }
        visibleItems = shown
    }

    Component.onCompleted: {
        selected = (selectedItems || []).slice()
        visibleItems = (items || []).slice()
    }

    Column {
        id: column
        width: list.width

        Row {
            width: parent.width
            TextField {
                id: searchBox
                objectName: "filterSearch"
                width: parent.width - (scanButton.visible ? scanButton.width : 0)
                placeholderText: list.searchLabel
                inputMethodHints: Qt.ImhNoPredictiveText
                onTextChanged: if (!list.scanning) list.search(text)
            }
            ToolButton {
                id: scanButton
                objectName: "filterScan"
                Accessible.name: qsTr("Scan")
                visible: list.canScan
                onClicked: list.openScanner()
                contentItem: Icon {
                    name: "qr"
                    size: 24
                    color: list.Material.foreground
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: Material.dividerColor
        }

        ListView {
            id: view
            objectName: "filterList"
            width: parent.width
            height: list.listHeight
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: list.visibleItems
            delegate: Column {
                id: row
                required property var modelData
                required property int index
                width: ListView.view.width

                Item {
                    width: parent.width
                    height: holder.height
                    // Under the row: a tap the row does not take ticks the record.
                    // The row lies on it: a screen reader names the tap by the
                    // texts the row shows.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: list.toggle(row.modelData)
                        Item {
                            id: holder
                            width: parent.width
                            height: childrenRect.height
                            // Made here rather than by a Loader so that the row's
                            // required properties are set as it is built.
                            Component.onCompleted: {
                                const builder = list.itemBuilder ? list.itemBuilder : defaultRow
                                const built = builder.createObject(holder, {
                                    modelData: row.modelData,
                                    index: row.index
                                })
                                if (built)
                                    built.width = Qt.binding(() => holder.width)
                            }
                        }
                    }
                }
                Rectangle {
                    visible: row.index < view.count - 1
                    width: parent.width
                    height: 1
                    color: Material.dividerColor
                }
            }
            ScrollBar.vertical: ScrollBar {}
        }

        Rectangle {
            visible: list.applyAction !== null
            width: parent.width
            height: 1
            color: Material.dividerColor
        }
        Row {
            objectName: "filterButtons"
            visible: list.applyAction !== null
            width: parent.width
            readonly property real third: width / 3
            Button {
                objectName: "filterClearAll"
                width: parent.third
                flat: true
                text: qsTr("Clear all")
                Material.foreground: "red"
                onClicked: list.clearAll()
            }
            Button {
                objectName: "filterSelectAll"
                width: parent.third
                flat: true
                text: qsTr("Select all")
                onClicked: list.selectAll()
            }
            Button {
                objectName: "filterApply"
                width: parent.third
                flat: true
                text: Helpers.asLabel(list.applyButtonLabel + " (" + list.selected.length + ")")
                onClicked: list.applySelection()
            }
        }
    }

    // The row made when the caller gives no `itemBuilder`: the leading part
    // and the title, each made with the record, marked when ticked.
    Component {
        id: defaultRow
        Rectangle {
            id: dense
            required property var modelData
            required property int index
            readonly property bool highlighted: {
                void list.selected
                const ticked = list.isSelectedFilter
                return ticked !== null && ticked(list.selected, dense.modelData)
            }
            objectName: "filterRow_" + index
            implicitHeight: Math.max(40, parts.implicitHeight + 8)
            color: highlighted ? Qt.rgba(0.13, 0.59, 0.95, 0.15) : "transparent"
            Row {
                id: parts
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
            }
            Component.onCompleted: {
                for (const builder of [list.itemLeadingBuilder, list.itemTextBuilder]) {
                    if (builder)
                        builder.createObject(parts, { modelData: dense.modelData })
                }
            }
        }
    }

    // The scan button opens the scanner page, made on the first tap; its code
    // comes back through scanned(code), a cancel ("-1") changes nothing.
    function openScanner() {
        list.scanRequested()
        if (scannerPage.item)
            (scannerPage.item as ScannerPage).open()
        else
            scannerPage.active = true
    }
    BoundLoader {
        id: scannerPage
        active: false
        sourceComponent: ScannerPage {
            qrOnly: true
            onFinished: code => list.scanned(code)
        }
        onLoaded: (item as ScannerPage).open()
    }
}
