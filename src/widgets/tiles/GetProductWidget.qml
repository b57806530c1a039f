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

    function open() {
        ListingClicks.productClick(opener, opener.product, opener.collection)
    }
    // The button a screen reader reads and presses, named by its product;
    // the press area under it is read as it.
    Accessible.role: Accessible.Button
    Accessible.name: opener.product.title
    Accessible.onPressAction: opener.open()

    MouseArea {
        anchors.fill: parent
        onClicked: opener.open()
    }
    Item {
        id: holder
        anchors.fill: parent
    }
}
