import QtQuick
import QtQuick.Controls
import Quorvel.Widgets

// A window-sized item with a searchable list, sheet triggers and a share page.
Item {
    width: 390
    height: 800

    property var fruits: [{ "name": "Apple" }, { "name": "banana" }, { "name": "Cherry" }, { "name": "Mango" }]
    property alias list: list
    property int shares: 0

    FilterListViewWidget {
        id: list
        objectName: "list"
        width: parent.width
        listHeight: 300
        filter: function (record, text) {
            return record.name.toLowerCase().includes(text.toLowerCase())
        }
        items: fruits
        selectedItems: [fruits[0]]
        itemBuilder: Component {
            Label {
                required property var modelData
                required property int index
                objectName: "fruit_" + modelData.name
                text: modelData.name
            }
        }
    }

    BottomWidget {
        id: withSheet
        objectName: "withSheet"
        y: 400
        width: 60
        height: 60
        initialSize: 0.7
        sheet: Component {
            TextField {
                objectName: "sheetField"
                width: 200
            }
        }
        Rectangle {
            width: 60
            height: 60
            color: "orange"
        }
    }

    BottomWidget {
        objectName: "withoutSheet"
        y: 500
        width: 60
        height: 60
        Rectangle {
            width: 60
            height: 60
            color: "grey"
        }
    }
}
