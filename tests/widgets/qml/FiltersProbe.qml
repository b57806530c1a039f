import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A ticking list with its button bar, a ticking grid, tabs and a strip.
Item {
    width: 390
    height: 1600

    property var fruits: [{ "id": 1, "name": "Apple" }, { "id": 2, "name": "banana" }, { "id": 3, "name": "Cherry" }]
    property var applied: null
    property var changes: []
    property var tabTitles: ["Today", "Week", "Month"]
    property int strips: 1

    function matches(record, text) {
        return record.name.toLowerCase().includes(text.toLowerCase())
    }

    FilterListViewWidget {
        objectName: "list"
        width: parent.width
        listHeight: 200
        filter: matches
        items: fruits
        applyAction: selection => applied = selection
        isSelectedFilter: (selection, record) => selection.some(r => r.id === record.id)
        itemTextBuilder: Component {
            Label {
                property var modelData
                text: modelData ? modelData.name : ""
            }
        }
    }

    FilterGridsWidget {
        objectName: "grid"
        y: 400
        width: parent.width
        listHeight: 300
        filter: matches
        items: fruits
        itemBuilder: Component {
            Label {
                required property var modelData
                required property int index
                property bool selected: false
                objectName: "cell_" + modelData.name
                text: modelData.name + (selected ? " *" : "")
                height: 40
            }
        }
    }

    TabsWidget {
        objectName: "tabs"
        y: 800
        width: parent.width
        height: 300
        tabs: tabTitles
        contents: tabTitles.map(() => page)
        onChange: index => changes.push(index)
    }
    Component {
        id: page
        TextField {
            objectName: "tabField"
        }
    }

    FilterWidget {
        objectName: "collections"
        x: 100
        y: 1200
        width: 290
        height: 380
        filter: matches
        items: fruits
        header: Component {
            Label {
                objectName: "collectionsHeader"
                text: "My collections"
            }
        }
        itemBuilder: Component {
            Label {
                required property var modelData
                required property int index
                objectName: "row_" + modelData.name
                text: modelData.name
            }
        }
    }

    Scroll {
        objectName: "strip"
        y: 1200
        width: 80
        height: 80
        items: [arrow]
    }
    Component {
        id: arrow
        Label {
            text: "^"
        }
    }
}
