import QtQuick
import Quorvel.Records
import Quorvel.Tiles
import Quorvel.Widgets

// The same grid with the floor delegate: one picture and two texts.
Item {
    id: scene
    property var sells: null
    property alias grid: grid
    width: 390
    height: 844
    StaggeredGrid {
        id: grid
        anchors.fill: parent
        model: scene.sells
        columns: 2
        columnSpacing: 8
        rowSpacing: 2
        delegate: Column {
            required property sell record
            width: grid.columnWidth
            Image {
                width: parent.width
                height: 100
                source: record.getPhoto()
                asynchronous: true
            }
            Text {
                text: record.getTitle()
            }
            Text {
                text: Helpers.formatPrice(record.getCurrency(), record.getPriceWithReduction())
            }
        }
    }
}
