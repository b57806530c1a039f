pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Quorvel.Widgets

// A titled tile: a translucent rounded panel over a caption. The panel holds
// `content` when given, else a small grid of `cells` in `columns` columns;
// from five cells on, the fourth place is a mosaic of every cell from the
// fourth on. A tap anywhere on the tile, the mosaic included, emits
// tapped() once. (The cells are components: an item's own `children` are
// its visual children.)
//
// For a list of rows, give `cell` and `cellCount` instead of `cells`: the
// one component is made for every place, with its `index` set to the row
// and, in the mosaic, its `mosaicPlace` (from 0, row by row): the first four
// hold the mosaic's outer corners, which they round by 20.
Item {
    id: tile
    objectName: "gridContainer"

    property int columns: 2
    property string caption: ""
    property Component content: null
    property list<Component> cells
    // The model-driven form: `cellCount` cells, each made by `cell`.
    property Component cell: null
    property int cellCount: 0

    signal tapped()

    readonly property int total: cell !== null ? cellCount : cells.length
    readonly property bool hasMosaic: content === null && total >= 5
    readonly property int gridCount: content !== null ? 0 : hasMosaic ? 4 : total
    readonly property int mosaicCount: hasMosaic ? total - 3 : 0

    function cellAt(i: int): Component {
        return tile.cell !== null ? tile.cell : tile.cells[i]
    }

    implicitWidth: 200
    implicitHeight: panel.implicitHeight + captionText.implicitHeight

    // A button to a screen reader, named by its caption.
    Accessible.role: Accessible.Button
    Accessible.name: caption

    MouseArea {
        objectName: "gridContainerTap"
        anchors.fill: parent
        Accessible.role: Accessible.Button
        Accessible.name: tile.caption
        onClicked: tile.tapped()
    }

    Rectangle {
        id: panel
        objectName: "gridContainerPanel"
        width: parent.width
        height: parent.height - captionText.height
        implicitHeight: (tile.content !== null ? contentLoader.implicitHeight : grid.implicitHeight) + 16
        color: Qt.rgba(1, 1, 1, 0.2)
        radius: 20

        BoundLoader {
            id: contentLoader
            objectName: "gridContainerContent"
            anchors.fill: parent
            anchors.margins: 8
            active: tile.content !== null
            sourceComponent: tile.content
        }

        Grid {
            id: grid
            objectName: "gridContainerGrid"
            x: 8
            y: 8
            width: parent.width - 16
            visible: tile.content === null
            columns: Math.max(1, tile.columns)
            spacing: 8
            readonly property real cell: (width - (columns - 1) * spacing) / columns

            Repeater {
                model: tile.gridCount
                Item {
                    id: place
                    required property int index
                    readonly property bool isMosaic: tile.hasMosaic && index === 3
                    width: grid.cell
                    height: grid.cell
                    BoundLoader {
                        anchors.fill: parent
                        active: !place.isMosaic
                        sourceComponent: tile.cellAt(place.index)
                        onLoaded: if (tile.cell !== null) item.index = place.index
                    }
                    // The rest, four to a square, tapping like the tile.
                    Item {
                        objectName: "gridContainerMosaic"
                        anchors.fill: parent
                        visible: place.isMosaic
                        clip: true
                        Grid {
                            id: mosaic
                            anchors.fill: parent
                            columns: 2
                            spacing: 4
                            readonly property real cell: (width - spacing) / 2
                            Repeater {
                                model: place.isMosaic ? tile.mosaicCount : 0
                                BoundLoader {
                                    id: rest
                                    required property int index
                                    width: mosaic.cell
                                    height: mosaic.cell
                                    sourceComponent: tile.cellAt(index + 3)
                                    onLoaded: {
                                        if (tile.cell === null)
                                            return
                                        item.index = rest.index + 3
                                        item.mosaicPlace = rest.index
                                    }
                                }
                            }
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 20
                            color: "black"
                            opacity: mosaicTap.pressed ? 0.12 : 0
                        }
                        MouseArea {
                            id: mosaicTap
                            objectName: "gridContainerMosaicTap"
                            anchors.fill: parent
                            Accessible.role: Accessible.Button
                            Accessible.name: tile.caption
                            onClicked: tile.tapped()
                        }
                    }
                }
            }
        }
    }

    Text {
        textFormat: Text.PlainText
        id: captionText
        objectName: "gridContainerCaption"
        anchors.top: panel.bottom
        width: parent.width
        padding: 2
        text: tile.caption
        color: tile.Material.foreground
        font.pixelSize: 12
        font.weight: Font.Medium
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
