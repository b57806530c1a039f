pragma ComponentBehavior: Bound
import QtQuick
import Quorvel

// A titled tile of a few pictures on a translucent rounded panel, for the
// home sections and category tiles (until the shared grid container lands):
// `content` in the panel when given, else a grid of `cellCount` cells made
// by `cell` (its `index` property is set); with 5 or more, the fourth cell is a mosaic of
// the rest. The caption sits under the panel. A tap anywhere emits tapped().
Item {
    id: panel
    objectName: "sectionPanel"

    property string caption: ""
    property int columns: 2
    property int cellCount: 0
    property Component cell: null
    property Component content: null

    signal tapped()

    readonly property real cellSide: (inner.width - 8 * (columns - 1)) / Math.max(1, columns)
    readonly property int leading: cellCount >= 5 ? 3 : cellCount

    implicitWidth: 180
    implicitHeight: box.height + captionText.implicitHeight + 4

    MouseArea {
        anchors.fill: parent
        onClicked: panel.tapped()
    }
    Rectangle {
        id: box
        width: panel.width
        height: inner.height + 16
        radius: 20
        color: Qt.rgba(1, 1, 1, 0.2)
        Item {
            id: inner
            x: 8
            y: 8
            width: box.width - 16
            height: panel.content ? contentLoader.height : cells.height
            Loader {
                id: contentLoader
                width: inner.width
                active: panel.content !== null
                sourceComponent: panel.content
            }
            Grid {
                id: cells
                visible: panel.content === null
                columns: panel.columns
                spacing: 8
                Repeater {
                    model: panel.content ? 0 : panel.leading
                    Loader {
                        id: leadingCell
                        required property int index
                        width: panel.cellSide
                        height: panel.cellSide
                        sourceComponent: panel.cell
                        Binding {
                            target: leadingCell.item
                            property: "index"
                            value: leadingCell.index
                        }
                    }
                }
                // The rest, from the fourth on, as one cell.
                Rectangle {
                    objectName: "sectionMosaic"
                    visible: panel.cellCount >= 5 && panel.content === null
                    width: panel.cellSide
                    height: panel.cellSide
                    radius: 20
                    clip: true
                    color: "transparent"
                    Grid {
                        columns: 2
                        spacing: 4
                        Repeater {
                            model: panel.cellCount >= 5 ? panel.cellCount - 3 : 0
                            Loader {
                                id: restCell
                                required property int index
                                width: (panel.cellSide - 4) / 2
                                height: width
                                sourceComponent: panel.cell
                                Binding {
                                    target: restCell.item
                                    property: "index"
                                    value: restCell.index + 3
                                }
                            }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: panel.tapped()
                    }
                }
            }
        }
    }
    Text {
        id: captionText
        objectName: "sectionCaption"
        anchors.top: box.bottom
        anchors.topMargin: 2
        x: 2
        width: panel.width - 4
        text: panel.caption
        color: "white"
        font.pixelSize: 12
        font.weight: Font.Medium
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
