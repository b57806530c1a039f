pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// Components that read the file's ids, made by the bound loader: one sized
// by its item, one giving its item its width, one made asynchronously, one
// switched on and off.
Item {
    id: probe
    width: 300
    height: 300
    property string word: "bound"
    property bool shown: false

    Column {
        BoundLoader {
            id: free
            objectName: "free"
            sourceComponent: Rectangle {
                objectName: "freeItem"
                width: 40 + probe.word.length
                height: 30
            }
        }
        BoundLoader {
            objectName: "sized"
            width: 120
            sourceComponent: Text {
                objectName: "sizedItem"
                text: probe.word + " " + free.width
            }
        }
        BoundLoader {
            objectName: "later"
            asynchronous: true
            sourceComponent: Text { text: probe.word }
        }
        BoundLoader {
            objectName: "switched"
            active: probe.shown
            sourceComponent: Text { objectName: "switchedItem"; text: probe.word }
        }
    }
}
