import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A customer picker as the order form opens it, in a phone-sized item.
Item {
    width: 390
    height: 800

    property var items: []
    property var completions: []
    property alias picker: picker

    SelectTilesWidget {
        id: picker
        objectName: "picker"
        width: parent.width
        kind: "customer"
        searchPath: "/customers"
        query: ({ "shop": "7", "available": "1", "per_page": "100" })
        items: parent.items
        listHeight: 500
        showLoadMore: true
        onComplete: records => completions.push(records.length)
        itemBuilder: Component {
            Label {
                required property var record
                required property int index
                property bool selected: false
                objectName: "tile_" + record.name
                text: record.name + (selected ? " *" : "")
                height: 40
            }
        }
    }
}
