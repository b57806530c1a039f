import QtQuick
import Quorvel.Records
import Quorvel.Tiles

// The quantity of a product within a collection. Changing it is the
// collection screens' part; the editor shows the quantity held.
Rectangle {
    objectName: "quantityWidget"
    property product product
    property collection collection
    signal changed(collection updated)
    implicitWidth: count.implicitWidth + 12
    implicitHeight: 22
    radius: 11
    color: Qt.rgba(0, 0, 0, 0.6)
    Text {
        id: count
        anchors.centerIn: parent
        text: "x" + Math.max(1, TileRules.productQuantity(parent.product))
        color: "white"
        font.pixelSize: 11
    }
}
