pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quorvel.Tiles

// A titled block of tiles in a row (the product's collections or its
// vendors): "Select" for the owner, a tap opens the tile's record, and a
// long press picks a tile up to drop it at another place.
ColumnLayout {
    id: block

    property string title: ""
    property var tiles: []
    property real tileWidth: 150
    property real tileHeight: 100
    property bool showCaption: true
    property bool canSelect: false
    // Whether the page that "Select" opens is part of the build.
    property bool canOpenSelection: false

    signal selectRequested()
    signal opened(int index)
    signal moved(int from, int to)

    spacing: 8

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Label {
            textFormat: Text.PlainText
            text: block.title
            font.pixelSize: 18
            font.weight: Font.Medium
            Layout.fillWidth: true
        }
        Button {
            objectName: "select_" + block.objectName
            visible: block.canSelect
            enabled: block.canOpenSelection
            flat: true
            text: qsTr("Select")
            onClicked: block.selectRequested()
        }
    }

    ListView {
        id: row
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.preferredHeight: block.tiles.length > 0 ? block.tileHeight : 0
        orientation: ListView.Horizontal
        spacing: 5
        clip: true
        interactive: dragFrom < 0
        model: block.tiles
        property int dragFrom: -1
        delegate: TileWidget {
            id: tile
            required property var modelData
            required property int index
            width: block.tileWidth
            height: block.tileHeight
            imageUrl: modelData.image
            caption: block.showCaption ? modelData.title : ""
            name: modelData.title
            wideCaption: modelData.longText
            opacity: row.dragFrom === tile.index ? 0.5 : 1
            onTapped: block.opened(tile.index)
            MouseArea {
                anchors.fill: parent
                pressAndHoldInterval: 400
                onClicked: block.opened(tile.index)
                onPressAndHold: row.dragFrom = tile.index
                onReleased: mouse => {
                    if (row.dragFrom < 0)
                        return
                    const point = mapToItem(row.contentItem, mouse.x, mouse.y)
                    const target = row.indexAt(point.x, point.y)
                    const from = row.dragFrom
                    row.dragFrom = -1
                    if (target >= 0 && target !== from)
                        block.moved(from, target)
                }
            }
        }
    }
}
