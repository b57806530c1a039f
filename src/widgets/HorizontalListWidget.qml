import QtQuick
import Quorvel
import QtQuick.Controls

// The components of this file are made by views; unbound, the linter cannot
// follow the file's ids into them.
// qmllint disable unqualified

// A titled strip: the title at the left, an action button at the right
// (there even with an empty label), and the items side by side in a strip
// that scrolls with a bounce. Its height eases over 300 ms when it changes.
// Without items it takes no space at all.
Item {
    id: strip
    objectName: "horizontalListWidget"

    property list<Component> items
    property real stripHeight: 120
    property real padding: 12
    property string title: ""
    property string actionLabel: ""

    signal action()

    readonly property bool empty: items.length === 0

    visible: !empty
    implicitWidth: 300
    implicitHeight: empty ? 0 : column.implicitHeight + 2 * padding

    Column {
        id: column
        x: strip.padding
        y: strip.padding
        width: parent.width - 2 * strip.padding

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, actionButton.implicitHeight)
            Label {
                id: titleText
                objectName: "horizontalListTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: strip.title
                font.pixelSize: 18
                font.weight: Font.Medium
                font.letterSpacing: 0.5
            }
            Button {
                id: actionButton
                objectName: "horizontalListAction"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: strip.actionLabel
                font.pixelSize: 16
                font.weight: Font.Normal
                font.letterSpacing: 0.5
                onClicked: strip.action()
            }
        }

        ListView {
            id: list
            objectName: "horizontalListStrip"
            width: parent.width
            height: strip.stripHeight
            orientation: ListView.Horizontal
            boundsBehavior: Flickable.DragAndOvershootBounds
            clip: true
            model: strip.items.length
            delegate: Loader {
                required property int index
                height: list.height
                sourceComponent: strip.items[index]
            }
            Behavior on height {
                NumberAnimation { duration: 300 }
            }
        }
    }
}
