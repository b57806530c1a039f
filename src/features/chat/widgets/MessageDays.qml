import QtQuick
import QtQuick.Controls

// The day headers of a message list. The view makes its section headers in
// a context of its own, where Qt 6.4 cannot build a component bound to its
// file (it made none, and no day showed): this file's component is unbound,
// and the linter cannot follow the file's ids into it, so those lines switch
// it off.
QtObject {
    id: days

    required property ListView view

    readonly property Component header: Component {
        Item {
            id: header
            required property string section
            // The copy pinned at the top shows while the list scrolls; at
            // rest it would cover the message under it, whose own day chip
            // stands above its group. (The view sets its headers' `visible`
            // itself.)
            readonly property bool pinned: !days.view.atYBeginning && Math.abs(header.y - days.view.contentY) < 1 // qmllint disable unqualified
            width: days.view.width // qmllint disable unqualified
            height: 30
            Rectangle {
                opacity: header.pinned && !days.view.moving ? 0 : 1 // qmllint disable unqualified
                anchors.centerIn: parent
                width: 100
                height: 24
                radius: 12
                color: Qt.rgba(0.13, 0.59, 0.95, 0.3)
                Label {
                    textFormat: Text.PlainText
                    objectName: "dayHeader"
                    anchors.centerIn: parent
                    text: header.section.slice(9)
                    font.pixelSize: 12
                    font.bold: true
                }
            }
        }
    }
}
