pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A titled strip: the title at the left, an action button at the right
// (without a label it keeps its place in the title row but takes no press:
// an empty button offers nothing), and the items side by side in a strip that scrolls with a bounce. Its height eases over 300 ms when it changes.
// Without items it takes no space at all.
//
// For a list of rows, give `model` and `delegate` instead of `items`: the
// strip is then a plain list view of that model.
Item {
    id: strip
    objectName: "horizontalListWidget"

    property list<Component> items
    // The model-driven form.
    property var model: null
    property Component delegate: null
    property real stripHeight: 120
    property real padding: 12
    // Above the title and under the strip; `padding` unless given.
    property real verticalPadding: padding
    property color titleColor: Material.foreground
    // The action button's text; the title's colour unless given.
    property color actionColor: titleColor
    property string title: ""
    property string actionLabel: ""

    signal action()

    readonly property bool modelDriven: delegate !== null
    readonly property bool empty: modelDriven ? list.count === 0 : items.length === 0

    visible: !empty
    implicitWidth: 300
    implicitHeight: empty ? 0 : column.implicitHeight + 2 * verticalPadding

    Column {
        id: column
        x: strip.padding
        y: strip.verticalPadding
        width: parent.width - 2 * strip.padding

        Item {
            width: parent.width
            height: Math.max(titleText.implicitHeight, actionButton.implicitHeight)
            Label {
                textFormat: Text.PlainText
                id: titleText
                objectName: "horizontalListTitle"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: strip.title
                color: strip.titleColor
                font.pixelSize: 18
                font.weight: Font.Medium
                font.letterSpacing: 0.5
            }
            Button {
                id: actionButton
                objectName: "horizontalListAction"
                // There even without a label, so that every strip's title row
                // stands alike; only a labelled one answers a press.
                enabled: strip.actionLabel !== ""
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                Material.foreground: strip.actionColor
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
            model: strip.modelDriven ? strip.model : strip.items.length
            delegate: strip.modelDriven ? strip.delegate : itemCell
            Component {
                id: itemCell
                BoundLoader {
                    required property int index
                    height: list.height
                    sourceComponent: strip.items[index]
                }
            }
            Behavior on height {
                NumberAnimation { duration: 300 }
            }
        }
    }
}
