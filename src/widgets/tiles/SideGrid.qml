pragma ComponentBehavior: Bound
import QtQuick
import Quorvel.Tiles
import Quorvel.Widgets
import QtQuick.Controls

// The strip form of the top collections and top categories: a header with
// "See all" and a grid that scrolls sideways (phones: collections 2 rows of
// cells 0.8 wide for their height, categories 3 rows; wider screens: 2 rows,
// cells 1.1); six "..." cells while the list is empty.
Column {
    id: side
    objectName: "sideGrid_" + kind

    property string title: ""
    property var rows: null
    // "collection" or "category".
    property string kind: "collection"
    readonly property bool phone: Window.width < 600

    signal seeAll()

    readonly property int count: rows ? rows.count : 0
    readonly property int rowCount: kind === "category" && phone ? 3 : 2
    readonly property real gridHeight: kind === "category" ? (phone ? 350 : 280) : (phone ? 260 : 280)
    readonly property real cellAspect: kind === "collection" && phone ? 0.8 : 1.1
    readonly property real gap: phone ? 0 : 2

    width: parent ? parent.width : 360

    Item {
        visible: side.count > 0
        width: side.width
        height: seeAllButton.implicitHeight
        Label {
            textFormat: Text.PlainText
            anchors.verticalCenter: parent.verticalCenter
            x: 8
            text: side.title
            font.pixelSize: 18
            font.weight: Font.Medium
            font.letterSpacing: 0.5
        }
        Button {
            id: seeAllButton
            objectName: "sideSeeAll"
            anchors.right: parent.right
            flat: true
            text: qsTr("See all")
            font.pixelSize: 16
            onClicked: side.seeAll()
        }
    }
    GridView {
        id: sideView
        objectName: "sideGridView"
        visible: side.count > 0
        width: side.width
        height: side.gridHeight
        flow: GridView.FlowTopToBottom
        boundsBehavior: Flickable.DragOverBounds
        clip: true
        cellHeight: side.gridHeight / side.rowCount
        cellWidth: cellHeight * side.cellAspect
        model: side.rows
        delegate: Item {
            id: cell
            required property var record
            width: sideView.cellWidth
            height: sideView.cellHeight
            CategoryWidget {
                visible: side.kind === "category"
                anchors.centerIn: parent
                category: side.kind === "category" ? cell.record : TileRules.noCategory()
            }
            Column {
                visible: side.kind === "collection"
                anchors.fill: parent
                anchors.margins: side.gap
                TileWidget {
                    width: parent.width
                    height: Math.max(40, parent.height - 20)
                    elevation: 0
                    name: side.kind === "collection" ? cell.record.title : ""
                    imageUrl: side.kind === "collection" ? cell.record.getPhotoUrl150() : ""
                    topLeft: side.kind === "collection" && cell.record.price > 0 ? priceBadge : null
                    onTapped: ListingClicks.collectionClick(cell.record)
                }
                Text {
                    textFormat: Text.PlainText
                    width: parent.width
                    text: side.kind === "collection" ? cell.record.title : ""
                    elide: Text.ElideRight
                    font.pixelSize: 12
                }
            }
            Component {
                id: priceBadge
                PriceTag {
                    price: cell.record.price
                    originalPrice: cell.record.originalPrice
                }
            }
        }
    }
    Grid {
        objectName: "sidePlaceholders"
        visible: side.count === 0
        width: side.width
        height: 260
        columns: 3
        spacing: 2
        Repeater {
            model: 6
            Column {
                width: (side.width - 4) / 3
                Item {
                    width: 1
                    height: 100
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: "..."
                }
            }
        }
    }
}
