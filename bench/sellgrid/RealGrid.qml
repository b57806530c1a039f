import QtQuick
import Quorvel.Tiles

// The listings grid with its real delegates (product tiles, collection cards).
Item {
    id: scene
    property var sells: null
    property alias grid: grid
    width: 390
    height: 844
    SellGrid {
        id: grid
        anchors.fill: parent
        sells: scene.sells
        crossAxisCount: 2
        imageHeight: 100
    }
}
