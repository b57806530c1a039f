pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The categories strip of the listing filters: "Categories" over four "..."
// placeholders while the categories load, then one chip per category (its
// picture, its name, with its listing count when `withCounts`); a chosen
// one in pink with white text. A chip's tap and "Filter" are the caller's.
Item {
    id: strip
    objectName: "categoryStrip"

    property var categories: []
    property bool loading: false
    property bool withCounts: false
    // Whether a category is chosen; `revision` changes when the choice does.
    property var chosen: category => false
    property int revision: 0

    signal toggled(category category)
    signal filterRequested()

    implicitWidth: 300
    implicitHeight: loading ? placeholders.implicitHeight : chips.implicitHeight

    HorizontalListWidget {
        id: placeholders
        objectName: "categoryPlaceholders"
        visible: strip.loading
        width: strip.width
        title: qsTr("Categories")
        stripHeight: 30
        model: 4
        delegate: Rectangle {
            width: 40
            height: 30
            radius: 15
            color: Qt.rgba(0, 0, 0, 0.06)
            Label {
                anchors.centerIn: parent
                text: "..."
            }
        }
    }
    HorizontalListWidget {
        id: chips
        objectName: "categoryChips"
        visible: !strip.loading
        width: strip.width
        title: qsTr("Categories")
        actionLabel: qsTr("Filter")
        stripHeight: 30
        model: strip.categories
        onAction: strip.filterRequested()
        delegate: AbstractButton {
            id: chip
            required property var modelData
            // The caller sets the choosing function as a property; the linter wants a method.
            readonly property bool selected: strip.revision >= 0 && strip.chosen(chip.modelData) // qmllint disable type
            objectName: "categoryChip_" + TileRules.categoryId(chip.modelData)
            // Read, not drawn: the content item draws the name.
            text: chip.modelData.name
            height: 30
            leftPadding: 8
            rightPadding: 8
            onClicked: strip.toggled(chip.modelData)
            background: Rectangle {
                radius: 15
                border.color: "#2196f3"
                color: chip.selected ? "#ff4081" : Qt.rgba(0, 0, 0, 0.05)
            }
            contentItem: Row {
                spacing: 4
                // A picture on the chip: the chip takes the tap.
                ImageWidgetNoEvent {
                    visible: chip.modelData.photo !== ""
                    width: 22
                    height: 22
                    anchors.verticalCenter: parent.verticalCenter
                    url: chip.modelData.photo
                    errorWidget: Component { Icon { name: "image"; size: 22 } }
                }
                Label {
                    textFormat: Text.PlainText
                    anchors.verticalCenter: parent.verticalCenter
                    text: strip.withCounts ? chip.modelData.name + "(" + chip.modelData.sellsCount + ")" : chip.modelData.name
                    color: chip.selected ? "white" : Themes.look(Shell.darkMode).text
                }
            }
        }
    }
}
