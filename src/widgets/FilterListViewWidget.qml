import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel

// The components of this file are made by loaders and views, which on this
// Qt cannot make components bound to the file; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// A searchable list of records the caller already holds. Every change of the
// search text shows the records of `items` that `filter(record, text)` accepts,
// in their order. The rows are built by `itemBuilder`, a component made with
// the record as `modelData` and its place in the shown list as `index`; the
// rows lie in a list area `listHeight` high.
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

    property var selected: []
    property var visibleItems: []
    property string term: ""

    implicitWidth: 300
    implicitHeight: column.implicitHeight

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

        TextField {
            id: searchBox
            objectName: "filterSearch"
            width: parent.width
            placeholderText: list.searchLabel
            inputMethodHints: Qt.ImhNoPredictiveText
            onTextChanged: list.search(text)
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
                    id: holder
                    width: parent.width
                    height: childrenRect.height
                    // Made here rather than by a Loader so that the row's
                    // required properties are set as it is built.
                    Component.onCompleted: {
                        if (list.itemBuilder) {
                            const built = list.itemBuilder.createObject(holder, {
                                modelData: row.modelData,
                                index: row.index
                            })
                            if (built)
                                built.width = Qt.binding(() => holder.width)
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
    }
}
