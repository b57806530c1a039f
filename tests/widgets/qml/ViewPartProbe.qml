pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Widgets

// A bound file's list with a header, a footer and a highlight that read the
// file's ids.
Item {
    id: probe
    property string word: "bound"

    ListView {
        id: list
        objectName: "list"
        anchors.fill: parent
        model: 3
        currentIndex: 1
        header: head.view
        footer: foot.view
        highlight: mark.view
        delegate: Text {
            required property int index
            objectName: "row" + index
            width: list.width
            height: 20
            text: probe.word + " " + index
        }

        ViewPart {
            id: head
            part: Text {
                objectName: "head"
                width: list.width
                height: 30 + probe.word.length
                text: probe.word + " head"
            }
        }
        ViewPart {
            id: foot
            part: Text {
                objectName: "foot"
                width: list.width / 2
                height: 15
                text: probe.word + " foot"
            }
        }
        ViewPart {
            id: mark
            part: Rectangle {
                objectName: "mark"
                color: probe.word === "bound" ? "red" : "blue"
            }
        }
    }
}
