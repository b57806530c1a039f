pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A searchable list under the caller's collapsing `header`: the header
// scrolls away with the list while the search bar under it stays pinned.
// Until the first search the list shows `items` as they are, records the
// caller adds later (a page still loading) included; each change of the
// search text then shows those that `filter(record, text)` accepts. The rows
// are made by `itemBuilder` with `modelData` and `index`, taps included.
Item {
    id: filterWidget
    objectName: "filterWidget"

    // (record, text) -> whether the record shows; by default a record whose
    // title holds the text, whatever the case.
    property var filter: (record, text) => String(record.title).toLowerCase().indexOf(String(text).toLowerCase()) >= 0
    property var items: []
    // Carried; the list hands no selection back.
    property var selectedItems: []
    property Component header: null
    property Component itemBuilder: null
    property string searchLabel: qsTr("Search...")

    property string term: ""
    property bool searched: false
    property var found: []
    readonly property var visibleItems: searched ? found : (items || [])

    function search(text) {
        term = text
        found = (items || []).filter(r => filter(r, text))
        searched = true
    }

    implicitWidth: 390
    implicitHeight: 600

    ListView {
        id: rows
        objectName: "filterWidgetList"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.DragOverBounds
        model: filterWidget.visibleItems
        headerPositioning: ListView.PullBackHeader
        header: rowsHead.view
        ViewPart {
            id: rowsHead
            part: Column {
                width: rows.width
                BoundLoader {
                    width: parent.width
                    active: filterWidget.header !== null
                    sourceComponent: filterWidget.header
                }
                // Room for the pinned search bar.
                Item {
                    width: parent.width
                    height: 60
                }
            }
        }
        delegate: Column {
            id: row
            required property var modelData
            required property int index
            width: ListView.view.width
            Item {
                id: holder
                width: parent.width
                height: childrenRect.height
                Component.onCompleted: {
                    if (!filterWidget.itemBuilder)
                        return
                    const built = filterWidget.itemBuilder.createObject(holder, {
                        modelData: row.modelData,
                        index: row.index
                    })
                    if (built)
                        built.width = Qt.binding(() => holder.width)
                }
            }
            Rectangle {
                visible: row.index < row.ListView.view.count - 1
                width: parent.width
                height: 1
                // The theme's, which the row takes from the widget.
                color: row.Material.dividerColor
            }
        }
        ScrollBar.vertical: ScrollBar {}
    }

    // The search bar, pinned at the top or under the header while it shows.
    Rectangle {
        objectName: "filterWidgetBar"
        width: parent.width
        height: 56
        y: rows.headerItem ? Math.max(0, rows.headerItem.y - rows.contentY + rows.headerItem.height - 60) : 0
        color: filterWidget.Material.background
        TextField {
            objectName: "filterWidgetSearch"
            anchors.fill: parent
            anchors.margins: 6
            placeholderText: qsTr("Search...")
            color: filterWidget.Material.theme === Material.Dark ? "white" : filterWidget.Material.foreground
            onTextChanged: filterWidget.search(text)
        }
    }
}
