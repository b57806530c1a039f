import QtQuick
import Quorvel.Records
import Quorvel.Tiles

// What it holds, tappable: a tap opens the product (in the collection,
// when one is given) in its sheet.
Item {
    id: opener
    objectName: "getProductWidget"

    property product product
    property collection collection
    default property alias child: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    MouseArea {
        anchors.fill: parent
        onClicked: ListingClicks.productClick(opener, opener.product, opener.collection)
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
